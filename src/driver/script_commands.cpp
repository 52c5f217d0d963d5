/*
 * Holds the table that ties each command name to its fields, an optional check across them and the
 * ScriptDriver method that runs it. The parser looks a row up to check an entry, and the driver
 * looks up the same row to call the handler, so what the checks let through is what the handler
 * may rely on. The checks here run after the field kinds have passed and return an empty text for
 * success.
 */
#include "driver/script_commands.h"

#include <algorithm>
#include <vector>

#include "driver/script_driver.h"
#include "localization/language_choose.h"
#include "platform/ui/input.h"

namespace Zenthar {
namespace {

using nlohmann::json;

// Each contains gives 0 or 1, so the sum counts the values given: int with float makes 2, none of
// the three makes 0, and both are refused.
std::string CheckSet(const json& entry) {
    if (entry.contains("int") + entry.contains("float") + entry.contains("text") == 1) return "";
    return "give exactly one of int, float or text";
}

std::string CheckAd(const json& entry) {
    if (entry["action"] == "finish" || entry["action"] == "close") return "";
    return "action must be \"finish\" or \"close\"";
}

std::string CheckLanguage(const json& entry) {
    const std::string name = entry["name"].get<std::string>();
    if (platform::EnumFromName<LanguageChoose>(name)) return "";
    return "\"" + name + "\" is no language of the game (English, Vietnamese, ... Japanese)";
}

// ScriptDriver::KeyDown dereferences the same lookup without testing it, which holds only because
// unknown names stop here.
std::string CheckKey(const json& entry) {
    if (platform::EnumFromName<platform::KeyCode>(entry["name"].get<std::string>())) return "";
    return "name must be \"Escape\"";
}

}  // namespace

std::span<const ScriptCommandKind> ScriptCommands() {
    using K = FieldKind;
    using D = ScriptDriver;
    // Built on the first call and kept until the process ends, so the span and the row pointers
    // handed out stay valid. Empty braces mean that the command takes no field besides cmd; true
    // marks a required field, false one the handler must be able to do without.
    static const std::vector<ScriptCommandKind> commands{
        {"start", {}, nullptr, &D::Start},
        {"wait", {{"seconds", {K::Seconds, true}}}, nullptr, &D::Wait},
        {"frames", {{"n", {K::Count, true}}}, nullptr, &D::Frames},
        {"dump", {{"keys", {K::TextList, false}}}, nullptr, &D::Dump},
        {"quit", {}, nullptr, &D::Quit},
        {"set",
         {{"key", {K::Text, true}},
          {"int", {K::Integer, false}},
          {"float", {K::Number, false}},
          {"text", {K::Text, false}}},
         CheckSet,
         &D::Set},
        {"load_level", {{"level", {K::Integer, true}}}, nullptr, &D::LoadLevel},
        {"load_board",
         {{"file", {K::Text, true}}, {"level", {K::Integer, true}}},
         nullptr,
         &D::LoadBoard},
        {"click", {{"x", {K::Number, true}}, {"y", {K::Number, true}}}, nullptr, &D::Click},
        {"drag",
         {{"from", {K::Point, true}}, {"to", {K::Point, true}}, {"seconds", {K::Seconds, true}}},
         nullptr,
         &D::Drag},
        {"press",
         {{"button", {K::Text, true}}, {"timeout", {K::Seconds, false}}},
         nullptr,
         &D::Press},
        {"screenshot", {{"file", {K::Text, true}}}, nullptr, &D::Screenshot},
        {"figure", {{"name", {K::Text, true}}, {"anim", {K::Text, true}}}, nullptr, &D::Figure},
        {"net_idle", {{"timeout", {K::Seconds, true}}}, nullptr, &D::NetIdle},
        {"ad", {{"action", {K::Text, true}}}, CheckAd, &D::Ad},
        {"language", {{"name", {K::Text, true}}}, CheckLanguage, &D::Language},
        {"tap", {{"node", {K::Integer, true}}}, nullptr, &D::Tap},
        {"settle", {{"timeout", {K::Seconds, true}}}, nullptr, &D::Settle},
        {"label_sheet", {}, nullptr, &D::LabelSheet},
        {"key", {{"name", {K::Text, true}}}, CheckKey, &D::KeyDown},
    };
    return commands;
}

const ScriptCommandKind* FindScriptCommand(const std::string& name) {
    // Names must match exactly, capitals included.
    const auto commands = ScriptCommands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [&](const ScriptCommandKind& command) { return command.name == name; });
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace Zenthar
