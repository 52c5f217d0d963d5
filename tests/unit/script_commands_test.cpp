/*
 * Checks that the table of script commands and the script parser agree. The table's names are
 * compared with a fixed list, and each name is then put through the parser as a one-command
 * script. ParseMessage turns the parser's ExitError into text, so the tests can judge its wording.
 */
#include "driver/script_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/exit_error.h"

namespace {

using namespace Zenthar;

/// The message a one-command script gives, or "" when it parses.
std::string ParseMessage(const std::string& command) {
    try {
        ParseScript("[" + command + "]", "script.json");
    } catch (const platform::ExitError& error) {
        return error.what();
    }
    return "";
}

TEST(ScriptCommands, EveryCommandHasOneRowWithAHandler) {
    // The comparison is by order as well as by name, so adding, removing or moving a row means
    // changing this list too.
    const std::vector<std::string> expected{
        "start",      "wait",     "frames", "dump",   "quit",        "set",    "load_level",
        "load_board", "click",    "drag",   "press",  "screenshot",  "figure", "net_idle",
        "ad",         "language", "tap",    "settle", "label_sheet", "key"};
    std::vector<std::string> names;
    for (const ScriptCommandKind& command : ScriptCommands()) {
        EXPECT_NE(command.run, nullptr) << command.name;
        names.push_back(command.name);
    }
    EXPECT_EQ(names, expected);
}

// The parser finds every command the driver runs, and only those.
TEST(ScriptCommands, TheParserKnowsExactlyTheCommandsOfTheTable) {
    for (const ScriptCommandKind& command : ScriptCommands()) {
        const std::string message = ParseMessage(R"({"cmd":")" + command.name + R"("})");
        // A command without its arguments may still be turned down for another reason; only the
        // "unknown command" wording counts as a failure.
        EXPECT_EQ(message.find("unknown command"), std::string::npos) << message;
        // Addresses are compared: the lookup must return the table's own row, not a copy.
        EXPECT_EQ(FindScriptCommand(command.name), &command);
    }
    EXPECT_EQ(ParseMessage(R"({"cmd":"fly"})"), "script:0: unknown command \"fly\"");
    EXPECT_EQ(FindScriptCommand("fly"), nullptr);
}

}  // namespace
