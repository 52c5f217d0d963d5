#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zenthar {

/// One command of a script, as written.
struct ScriptCommand {
    int index = 0;  ///< place in the script, for "script:<index>:" messages
    std::string cmd;
    nlohmann::json fields;
};

/// A script: a JSON array of commands, each checked before anything runs. A malformed script
/// throws platform::ExitError (bad input): "<file>: ..." for the file, "script:<index>: ..."
/// for a command.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);

}  // namespace Zenthar
