#include "driver/script.h"

#include <algorithm>
#include <map>

#include "localization/language_choose.h"
#include "platform/base/exit_error.h"

namespace Zenthar {
namespace {

using nlohmann::json;

/// What a field holds.
enum class Kind { Seconds, Count, Integer, Number, Text, TextList, Point };

struct Field {
    Kind kind;
    bool required;
};

/// The fields each command takes.
using Shape = std::map<std::string, Field>;

const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes{
        {"start", {}},
        {"wait", {{"seconds", {Kind::Seconds, true}}}},
        {"frames", {{"n", {Kind::Count, true}}}},
        {"dump", {{"keys", {Kind::TextList, false}}}},
        {"quit", {}},
        {"set",
         {{"key", {Kind::Text, true}},
          {"int", {Kind::Integer, false}},
          {"float", {Kind::Number, false}},
          {"text", {Kind::Text, false}}}},
        {"load_level", {{"level", {Kind::Integer, true}}}},
        {"load_board", {{"file", {Kind::Text, true}}, {"level", {Kind::Integer, true}}}},
        {"click", {{"x", {Kind::Number, true}}, {"y", {Kind::Number, true}}}},
        {"drag",
         {{"from", {Kind::Point, true}},
          {"to", {Kind::Point, true}},
          {"seconds", {Kind::Seconds, true}}}},
        {"press", {{"button", {Kind::Text, true}}, {"timeout", {Kind::Seconds, false}}}},
        {"screenshot", {{"file", {Kind::Text, true}}}},
        {"figure", {{"name", {Kind::Text, true}}, {"anim", {Kind::Text, true}}}},
        {"net_idle", {{"timeout", {Kind::Seconds, true}}}},
        {"ad", {{"action", {Kind::Text, true}}}},
        {"language", {{"name", {Kind::Text, true}}}},
        {"tap", {{"node", {Kind::Integer, true}}}},
        {"settle", {{"timeout", {Kind::Seconds, true}}}},
        {"label_sheet", {}},
    };
    return shapes;
}

[[noreturn]] void Fail(int index, const std::string& reason) {
    throw platform::BadInput("script:" + std::to_string(index) + ": " + reason);
}

bool IsPoint(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

bool IsTextList(const json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const json& item) { return item.is_string(); });
}

/// Why the value does not fit the kind, or "" when it does.
std::string Mismatch(Kind kind, const json& value) {
    switch (kind) {
        case Kind::Seconds:
            return value.is_number() && value.get<double>() >= 0 ? "" : "a number of at least 0";
        case Kind::Count:
            return value.is_number_integer() && value.get<int64_t>() >= 0
                       ? ""
                       : "a whole number of at least 0";
        case Kind::Integer:
            return value.is_number_integer() ? "" : "a whole number";
        case Kind::Number:
            return value.is_number() ? "" : "a number";
        case Kind::Text:
            return value.is_string() ? "" : "a text";
        case Kind::TextList:
            return IsTextList(value) ? "" : "a list of texts";
        case Kind::Point:
            return IsPoint(value) ? "" : "a point [x, y]";
    }
    return "";
}

void CheckFields(const json& entry, const std::string& cmd, const Shape& shape, int index) {
    for (const auto& [name, value] : entry.items()) {
        if (name == "cmd") continue;
        const auto field = shape.find(name);
        if (field == shape.end()) Fail(index, cmd + ": unknown field \"" + name + "\"");
        const std::string expected = Mismatch(field->second.kind, value);
        if (!expected.empty()) Fail(index, cmd + ": " + name + " must be " + expected);
    }
    for (const auto& [name, field] : shape)
        if (field.required && !entry.contains(name)) Fail(index, cmd + ": " + name + ": missing");
    if (cmd == "set" &&
        entry.contains("int") + entry.contains("float") + entry.contains("text") != 1)
        Fail(index, "set: give exactly one of int, float or text");
    if (cmd == "ad" && entry["action"] != "finish" && entry["action"] != "close")
        Fail(index, "ad: action must be \"finish\" or \"close\"");
    if (cmd == "language" &&
        !platform::EnumFromName<LanguageChoose>(entry["name"].get<std::string>()))
        Fail(index, "language: \"" + entry["name"].get<std::string>() +
                        "\" is no language of the game (English, Vietnamese, ... Japanese)");
}

ScriptCommand ParseCommand(json entry, int index) {
    if (!entry.is_object()) Fail(index, "a command must be an object");
    if (!entry.contains("cmd") || !entry["cmd"].is_string()) Fail(index, "cmd: missing");
    ScriptCommand command{index, entry["cmd"].get<std::string>(), std::move(entry)};
    const auto shape = Shapes().find(command.cmd);
    if (shape == Shapes().end()) Fail(index, "unknown command \"" + command.cmd + "\"");
    CheckFields(command.fields, command.cmd, shape->second, index);
    return command;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::exception& error) {  // out_of_range too, for a number beyond a double
        throw platform::BadInput(fileName + ": not valid JSON: " + error.what());
    }
    if (!parsed.is_array())
        throw platform::BadInput(fileName + ": a script is a JSON array of commands");
    std::vector<ScriptCommand> commands;
    for (size_t i = 0; i < parsed.size(); ++i)
        commands.push_back(ParseCommand(std::move(parsed[i]), static_cast<int>(i)));
    return commands;
}

}  // namespace Zenthar
