#include "driver/script.h"

#include <map>
#include <set>

#include "platform/exit_error.h"

namespace Zenthar {
namespace {

using nlohmann::json;

/// The fields each command takes, and whether each is required.
struct Shape {
    std::map<std::string, bool> fields;  ///< name → required
};

const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes{
        {"start", {}},
        {"wait", {{{"seconds", true}}}},
        {"frames", {{{"n", true}}}},
        {"dump", {{{"keys", false}}}},
        {"quit", {}},
        {"set", {{{"key", true}, {"int", false}, {"float", false}, {"text", false}}}},
        {"load_level", {{{"level", true}}}},
    };
    return shapes;
}

[[noreturn]] void Fail(int index, const std::string& reason) {
    throw platform::BadInput("script:" + std::to_string(index) + ": " + reason);
}

void CheckFieldTypes(const ScriptCommand& command) {
    const json& f = command.fields;
    const int i = command.index;
    if (command.cmd == "wait" && (!f["seconds"].is_number() || f["seconds"].get<double>() < 0))
        Fail(i, "wait: seconds must be a number of at least 0");
    if (command.cmd == "frames" && (!f["n"].is_number_integer() || f["n"].get<int64_t>() < 0))
        Fail(i, "frames: n must be a whole number of at least 0");
    if (command.cmd == "load_level" && !f["level"].is_number_integer())
        Fail(i, "load_level: level must be a whole number");
    if (command.cmd == "dump" && f.contains("keys")) {
        if (!f["keys"].is_array()) Fail(i, "dump: keys must be a list of texts");
        for (const json& key : f["keys"])
            if (!key.is_string()) Fail(i, "dump: keys must be a list of texts");
    }
    if (command.cmd == "set") {
        if (!f["key"].is_string()) Fail(i, "set: key must be a text");
        const int values = f.contains("int") + f.contains("float") + f.contains("text");
        if (values != 1) Fail(i, "set: give exactly one of int, float or text");
        if (f.contains("int") && !f["int"].is_number_integer()) Fail(i, "set: int must be a whole number");
        if (f.contains("float") && !f["float"].is_number()) Fail(i, "set: float must be a number");
        if (f.contains("text") && !f["text"].is_string()) Fail(i, "set: text must be a text");
    }
}

/// The entry is moved into the command, never copied: a copy recurses once per nesting level,
/// and nothing has checked yet that the entry is shallow.
ScriptCommand ParseCommand(json entry, int index) {
    if (!entry.is_object()) Fail(index, "a command must be an object");
    if (!entry.contains("cmd") || !entry["cmd"].is_string()) Fail(index, "cmd: missing");
    ScriptCommand command{index, entry["cmd"].get<std::string>(), std::move(entry)};
    const json& f = command.fields;
    const auto shape = Shapes().find(command.cmd);
    if (shape == Shapes().end()) Fail(index, "unknown command \"" + command.cmd + "\"");
    for (const auto& [name, value] : f.items()) {
        if (name != "cmd" && !shape->second.fields.contains(name))
            Fail(index, command.cmd + ": unknown field \"" + name + "\"");
    }
    for (const auto& [name, required] : shape->second.fields)
        if (required && !f.contains(name)) Fail(index, command.cmd + ": " + name + ": missing");
    CheckFieldTypes(command);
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
    if (!parsed.is_array()) throw platform::BadInput(fileName + ": a script is a JSON array of commands");
    std::vector<ScriptCommand> commands;
    for (size_t i = 0; i < parsed.size(); ++i)
        commands.push_back(ParseCommand(std::move(parsed[i]), static_cast<int>(i)));
    return commands;
}

}  // namespace Zenthar
