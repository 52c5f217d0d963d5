// Inputs beyond what the game takes: numbers out of range, files that are no regular file or too
// large, text that is not UTF-8, a log path that cannot be written and balances at their limit.
// Each ends in one stderr line and its exit status, or is mended, never in an abort.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "platform/io/settings_store.h"
#include "support/collector.h"
#include "support/run_game.h"
#include "support/service_config.h"
#include "support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempDir;

// Runs the game on a script with its data in the "data" folder under `dir`. Tests that prepare a
// log path or stored settings put them in that same folder before calling. The script always goes
// to script.json, so a second call with the same `dir` overwrites the first.
GameRun RunScript(const TempDir& dir, const std::string& script,
                  const std::vector<std::string>& env = {}) {
    return RunGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--script",
                    dir.Write("script.json", script).string()},
                   env);
}

// Counts newlines, so a last line without one is not counted; a result of 1 means one finished
// line.
long Lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

/// `text` with every `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, since an empty text is found at every position and the loop
    // would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// One script command with a number outside its range, and the refusal it must cause.
struct OutOfRange {
    const char* name;
    const char* command;  ///< the second command of the script, after a dump
    // Looked for anywhere in stderr. The 1 in "script:1" is the command's index counted from zero,
    // as the dump before it is command 0.
    const char* message;
};

class OutOfRangeNumbers : public testing::TestWithParam<OutOfRange> {};

// The script is refused as a whole before it runs: the dump before the bad command prints nothing.
TEST_P(OutOfRangeNumbers, AreBadInputNeverWrapped) {
    TempDir dir;
    // The leading std::string is needed because two plain character arrays cannot be joined with
    // +.
    const GameRun run =
        RunScript(dir, std::string(R"([{"cmd":"dump"},)") + GetParam().command + "]");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
    // An empty result shows that the valid dump in front was not run either.
    EXPECT_TRUE(run.States().empty());
}

// Several values would look harmless if cut to 32 bits: 4294967297 is 2^32 + 1 and would become 1,
// 4294967299 would become 3, and -2147483649 would become 2147483647. 18446744073709551615 is 2^64
// - 1 and would become -1. The timeout of 1000000.5 is just past its limit, so rounding down would
// let it through.
const OutOfRange outOfRange[] = {
    {"WaitOfTenBillionSeconds", R"({"cmd":"wait","seconds":1e10})",
     "script:1: wait: seconds must be a number from 0 to 1000000"},
    {"SettleBeyondTheLongestTimeout", R"({"cmd":"settle","timeout":1000000.5})",
     "script:1: settle: timeout must be a number from 0 to 1000000"},
    {"FramesBeyondAnInt", R"({"cmd":"frames","n":4294967299})",
     "script:1: frames: n must be a whole number from 0 to 2147483647"},
    {"FramesBeyondSixtyFourBits", R"({"cmd":"frames","n":18446744073709551615})",
     "script:1: frames: n must be a whole number from 0 to 2147483647"},
    {"StoredIntAboveAnInt", R"({"cmd":"set","key":"Coins","int":4294967297})",
     "script:1: set: int must be a whole number from -2147483648 to 2147483647"},
    {"StoredIntBelowAnInt", R"({"cmd":"set","key":"Coins","int":-2147483649})",
     "script:1: set: int must be a whole number from -2147483648 to 2147483647"},
    {"TapOfANodeBeyondAnInt", R"({"cmd":"tap","node":4294967297})",
     "script:1: tap: node must be a whole number from -2147483648 to 2147483647"},
    {"LevelBeyondAnInt", R"({"cmd":"load_level","level":4294967297})",
     "script:1: load_level: level must be a whole number from -2147483648 to 2147483647"},
};
// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(InputLimits, OutOfRangeNumbers, testing::ValuesIn(outOfRange),
                         [](const auto& info) { return std::string(info.param.name); });

// One way of handing the game a file it must refuse, by flag or from within a script.
struct UnreadableFile {
    const char* name;
    /// The flags; "SCRIPT" stands for a file holding `script`, "BIG" for a file one byte over
    /// the cap and "DIR" for a folder.
    std::vector<std::string> args;
    // Empty where no flag names SCRIPT; the file is written all the same and simply not used.
    const char* script;
    /// What the one stderr line must hold, with the same stand-ins.
    const char* message;
};

class UnreadableFiles : public testing::TestWithParam<UnreadableFile> {};

TEST_P(UnreadableFiles, AreRefusedBeforeTheyAreRead) {
    TempDir dir;
    const auto big = dir.Write("big.json", "");
    // One byte over the cap: 16777217 against 16777216. Resizing an empty file gives it that size
    // without building the content in memory.
    std::filesystem::resize_file(big, 16 * 1024 * 1024 + 1);
    auto standIns = [&](std::string text) {
        text = Replaced(text, "SCRIPT", (dir.path() / "script.json").string());
        text = Replaced(text, "BIG", big.string());
        return Replaced(text, "DIR", (dir.path() / "folder").string());
    };
    std::filesystem::create_directory(dir.path() / "folder");
    dir.Write("script.json", standIns(GetParam().script));
    std::vector<std::string> args{"--data-dir", (dir.path() / "data").string()};
    for (const std::string& arg : GetParam().args) args.push_back(standIns(arg));

    const GameRun run = RunGame(args);
    EXPECT_EQ(run.exitStatus, 2);
    // The expected message is filled in the same way, which makes the test check that the refusal
    // names the full path.
    EXPECT_NE(run.err.find(standIns(GetParam().message)), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
}

// The cases cover three ways in: --script, --validate and the load_board command. /dev/zero never
// ends, so code that read it to the end before checking would not come back. In the load_board
// cases the script itself is fine and only the board it names is refused.
const UnreadableFile unreadableFiles[] = {
    {"ScriptFromADevice",
     {"--headless", "--script", "/dev/zero"},
     "",
     "/dev/zero: not a regular file"},
    {"ScriptThatIsAFolder", {"--headless", "--script", "DIR"}, "", "DIR: not a regular file"},
    {"ScriptOverTheCap", {"--headless", "--script", "BIG"}, "", "BIG: larger than 16777216 bytes"},
    {"ValidatedDevice", {"--validate", "/dev/zero"}, "", "/dev/zero: not a regular file"},
    {"ValidatedBoardOverTheCap", {"--validate", "BIG"}, "", "BIG: larger than 16777216 bytes"},
    {"LoadedBoardFromADevice",
     {"--headless", "--script", "SCRIPT"},
     R"([{"cmd":"load_board","file":"/dev/zero","level":1}])",
     "/dev/zero: not a regular file"},
    {"LoadedBoardOverTheCap",
     {"--headless", "--script", "SCRIPT"},
     R"([{"cmd":"load_board","file":"BIG","level":1}])",
     "BIG: larger than 16777216 bytes"},
};
INSTANTIATE_TEST_SUITE_P(InputLimits, UnreadableFiles, testing::ValuesIn(unreadableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputLimits, ALogPathThatIsAFolderStopsTheGameWithOneLineNamingIt) {
    TempDir dir;
    const auto log = dir.path() / "data" / "powerpath.log";
    // Makes a folder with the log's own name, so the log cannot be opened as a file there.
    std::filesystem::create_directories(log);
    const GameRun run = RunScript(dir, R"([{"cmd":"dump"}])");
    // A log that cannot be written has its own status, 3, apart from the 2 for bad input.
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_NE(run.err.find(log.string() + ": the developer log cannot be written"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Lines(run.err), 1) << run.err;
}

TEST(InputLimits, StoredTextThatIsNotUtf8IsDumpedWithReplacementCharacters) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    {
        // The inner block ends the store's life before the game opens the same settings file.
        auto store = platform::SettingsStore::OpenFile(dir.path() / "data" / "settings.db");
        // The byte FF occurs nowhere in valid UTF-8, so this text cannot be put into JSON as it
        // stands.
        store->SetString("name", "caf\xFF");
        store->Flush();
    }
    const GameRun run = RunScript(dir, R"([{"cmd":"dump","keys":["name"]}])");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_EQ(run.States().size(), 1u) << run.out;
    // The one bad byte becomes one U+FFFD and the letters before it are kept.
    EXPECT_EQ(run.States()[0]["keys"]["name"], "caf\uFFFD");
}

TEST(InputLimits, AMoreGamesIconAddressThatIsNotUtf8IsShownWithReplacementCharacters) {
    // The escape \xFF ends at the "o", which is no hex digit, so exactly one bad byte lands in the
    // file name.
    const std::string list =
        "<moregames><app><link>https://play.google.com/store/apps/details?id=com.zenthar.tiles"
        "</link><icon>{url}/more_game/files/ic\xFFon.png</icon><name>Tiles</name></app>"
        "</moregames>";
    // Serves the list above to the game; its url() also begins the icon address expected below.
    testing_support::Collector collector({.moreGames = list});
    TempDir dir;
    const auto settings = dir.path() / "services.json";
    // The game learns of the collector only through this file, which POWERPATH_CONFIG names when
    // it is started.
    testing_support::WriteSettingsFile(testing_support::SettingsFor(collector), settings);
    // A launch after the first plays from home, where the icon of a listed game is fetched.
    const GameRun run = RunScript(dir,
                                  R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
        {"cmd":"start"},{"cmd":"wait","seconds":3},{"cmd":"net_idle","timeout":10},
        {"cmd":"wait","seconds":1},{"cmd":"dump"}])",
                                  {"POWERPATH_CONFIG=" + settings.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_EQ(run.States().size(), 1u) << run.out;
    const auto requests = run.States()[0]["requests"];
    const std::string icon = collector.url() + "/more_game/files/ic\uFFFDon.png";
    // Other requests may be in the list as well, so it is enough that one has the mended address.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](const auto& request) {
        return request["url"] == icon;
    })) << requests.dump();
}

// The balance starts 47 below the limit of 2147483647, so the first reward of 100 would pass it by
// 53, and the video's 50 then meets a full balance. A plain addition would overflow the int.
TEST(InputLimits, CoinsNearTheLimitStayAtItWhateverTheRewards) {
    TempDir dir;
    // Level 1 along its hint pays 100 coins, the video after it 50 more.
    const GameRun run = RunScript(dir, R"([{"cmd":"set","key":"Coins","int":2147483600},
        {"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"tap","node":1},{"cmd":"settle","timeout":10},{"cmd":"tap","node":2},
        {"cmd":"settle","timeout":10},{"cmd":"wait","seconds":3},{"cmd":"dump"},
        {"cmd":"press","button":"PanelWin.RewardedADS","timeout":5},{"cmd":"ad","action":"finish"},
        {"cmd":"wait","seconds":2},{"cmd":"dump"}])");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto states = run.States();
    // Must hold before the states are indexed: the first dump follows the level's reward, the
    // second the video's.
    ASSERT_EQ(states.size(), 2u) << run.out;
    EXPECT_EQ(states[0]["Coins"], INT_MAX);
    EXPECT_EQ(states[1]["Coins"], INT_MAX);
}

}  // namespace
