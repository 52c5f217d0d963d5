/*
 * Turns the text of a script into a list of commands whose fields have been checked for presence
 * and kind. The text is parsed as JSON, then each entry is matched by its cmd to a row of the
 * command table, and the row says which fields are allowed, which are required and what each must
 * hold. The first fault throws, so a caller gets the whole list or nothing.
 */
#include "driver/script.h"

#include <algorithm>
#include <limits>

#include "driver/script_commands.h"
#include "platform/base/exit_error.h"

namespace Zenthar {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(int index, const std::string& reason) {
    throw platform::BadInput("script:" + std::to_string(index) + ": " + reason);
}

// Held as int64_t so that a number outside the int range can still be compared with the bounds.
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
/// The longest span of time a command takes, in seconds: its frames, 60 a second, stay far
/// inside an int.
constexpr int64_t kMaxSeconds = 1'000'000;

/// Whether `value` is a whole number from `low` to `high`, however large the number written.
bool IsWholeNumberIn(const json& value, int64_t low, int64_t high) {
    // A number written with a fraction part is refused even when it is whole: 3.0 is stored as a
    // float, 3 as an integer.
    if (!value.is_number_integer()) return false;
    // Numbers beyond int64 come as unsigned and would wrap when read as signed.
    if (value.is_number_unsigned() &&
        value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return false;
    const int64_t number = value.get<int64_t>();
    return number >= low && number <= high;
}

// The type is tested first because reading a text as a double would throw the library's own error
// instead of giving a script message.
bool IsSeconds(const json& value) {
    return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= kMaxSeconds;
}

std::string WholeNumberFrom(int64_t low, int64_t high) {
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

bool IsPoint(const json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// An empty list passes.
bool IsTextList(const json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const json& item) { return item.is_string(); });
}

/// Why the value does not fit the kind, or "" when it does.
std::string Mismatch(FieldKind kind, const json& value) {
    // Each text finishes the phrase "must be" in CheckFields: a wait with seconds -1 as the first
    // command reports "script:0: wait: seconds must be a number from 0 to 1000000".
    switch (kind) {
        case FieldKind::Seconds:
            return IsSeconds(value) ? "" : "a number from 0 to " + std::to_string(kMaxSeconds);
        case FieldKind::Count:
            return IsWholeNumberIn(value, 0, kIntMax) ? "" : WholeNumberFrom(0, kIntMax);
        case FieldKind::Integer:
            return IsWholeNumberIn(value, kIntMin, kIntMax) ? ""
                                                            : WholeNumberFrom(kIntMin, kIntMax);
        case FieldKind::Number:
            return value.is_number() ? "" : "a number";
        case FieldKind::Text:
            return value.is_string() ? "" : "a text";
        case FieldKind::TextList:
            return IsTextList(value) ? "" : "a list of texts";
        case FieldKind::Point:
            return IsPoint(value) ? "" : "a point [x, y]";
    }
    return "";
}

// Works in three passes: the fields given, then the required ones left out, then the check across
// fields. The last may read required fields without testing them, since the first two have settled
// their presence and kind.
void CheckFields(const json& entry, const ScriptCommandKind& command, int index) {
    const std::string& cmd = command.name;
    for (const auto& [name, value] : entry.items()) {
        if (name == "cmd") continue;
        const auto field = command.fields.find(name);
        if (field == command.fields.end()) Fail(index, cmd + ": unknown field \"" + name + "\"");
        const std::string expected = Mismatch(field->second.kind, value);
        if (!expected.empty()) Fail(index, cmd + ": " + name + " must be " + expected);
    }
    for (const auto& [name, field] : command.fields)
        if (field.required && !entry.contains(name)) Fail(index, cmd + ": " + name + ": missing");
    if (!command.check) return;
    const std::string reason = command.check(entry);
    if (!reason.empty()) Fail(index, cmd + ": " + reason);
}

ScriptCommand ParseCommand(json entry, int index) {
    if (!entry.is_object()) Fail(index, "a command must be an object");
    if (!entry.contains("cmd") || !entry["cmd"].is_string()) Fail(index, "cmd: missing");
    // Braces evaluate their items from left to right, so cmd is copied out before entry is moved
    // away; from here on the fields are read through command.
    ScriptCommand command{index, entry["cmd"].get<std::string>(), std::move(entry)};
    const ScriptCommandKind* kind = FindScriptCommand(command.cmd);
    if (!kind) Fail(index, "unknown command \"" + command.cmd + "\"");
    CheckFields(command.fields, *kind, index);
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
