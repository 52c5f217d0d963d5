// The game binary as the outside sees it: flags, scripts, state lines, exit statuses and the
// files it leaves behind.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/base/exit_error.h"
#include "platform/io/settings_store.h"
#include "support/level_overlay.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempDir;

// Runs the game as a command and checks its exit status, its stderr and the state lines that a
// script's dumps leave. A typical test makes a TempDir, hands a JSON script to RunScript and reads
// the GameRun that comes back. The TempDir stands for one installation: two runs on the same one
// share a store, so the second acts as the next launch. Two tables drive the failure cases, one of
// bad scripts and one of broken content files. Bad input of either kind ends with status 2, while
// a held store, an unwritable screenshot or a missing display ends with 3.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each call writes script.json anew but keeps the store under data, so what one script saves is
// there for the next call on the same `dir`. Tests that need an untouched store must make their
// own TempDir.
GameRun RunScript(const TempDir& dir, const std::string& script,
                  std::vector<std::string> extraArgs = {}) {
    const auto file = dir.Write("script.json", script);
    std::vector<std::string> args{"--headless", "--data-dir", (dir.path() / "data").string(),
                                  "--script", file.string()};
    // The extra flags follow the fixed ones; the tests here use them to pass --assets with an
    // overlay folder.
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    return RunGame(args);
}

// Four seconds are enough for the start scene to hand over to the scene it leads to, so the dump
// shows that next scene and not the start scene itself.
const char* kStartAndLook = R"([{"cmd":"start"},{"cmd":"wait","seconds":4},{"cmd":"dump"}])";

// The same script gives two different scenes because the first run leaves its mark in the store
// under `dir`.
TEST(CommandLine, AFreshInstallPlaysLevelOneThenStartsAtHome) {
    TempDir dir;
    GameRun first = RunScript(dir, kStartAndLook);
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    ASSERT_EQ(first.States().size(), 1u);
    const auto state = first.States()[0];
    EXPECT_EQ(state["scene"], "GamePlayScene");
    EXPECT_EQ(state["currentLevel"], 1);
    EXPECT_EQ(state["IDLevelSelect"], 1);
    // The wait alone moves the clock: 4 s at 60 frames a second make 240 frames, and start adds
    // none.
    EXPECT_EQ(state["frame"], 240);
    EXPECT_EQ(state["time"], 4.0);

    GameRun second = RunScript(dir, kStartAndLook);
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(second.States().at(0)["scene"], "HomeUI_Scene");
}

/// Level 1's board along its hint, until the win screen has counted the coins; then a dump.
const char* kWinLevelOne = R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},
    {"cmd":"tap","node":2},{"cmd":"settle","timeout":10},{"cmd":"wait","seconds":3},
    {"cmd":"dump"})";

// Level and Coins must survive the end of the process: the second launch builds on what the first
// one stored.
TEST(CommandLine, AFirstLaunchWinsLevelOneAndTheNextLaunchPlaysFromHome) {
    TempDir dir;
    GameRun first = RunScript(dir, R"([{"cmd":"start"},{"cmd":"wait","seconds":4},)" +
                                       std::string(kWinLevelOne) + R"(,{"cmd":"quit"}])");
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    const auto won = first.States().at(0);
    EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::parse(R"(["PanelWin"])"));
    // Winning level 1 moves the stored level on to 2, which is the level the home screen's start
    // button then opens.
    EXPECT_EQ(won["Level"], 2);
    EXPECT_EQ(won["Coins"], 100);

    // Level 2 along its hint, after closing its tutorial card.
    GameRun second = RunScript(dir, R"([{"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"press","button":"PanelHomeUI.OnClick_Start"},{"cmd":"wait","seconds":4},
        {"cmd":"dump"},{"cmd":"press","button":"PanelTutorial.Hide"},
        {"cmd":"tap","node":1},{"cmd":"settle","timeout":10},{"cmd":"tap","node":3},
        {"cmd":"settle","timeout":10},{"cmd":"tap","node":2},{"cmd":"settle","timeout":10},
        {"cmd":"wait","seconds":3},{"cmd":"dump"}])");
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    // This dump is taken before PanelTutorial.Hide is pressed, so the hero already counts as ready
    // while the card is still to be closed.
    const auto playing = second.States().at(0);
    EXPECT_EQ(playing["scene"], "GamePlayScene");
    EXPECT_EQ(playing["currentLevel"], 2);
    EXPECT_EQ(playing["hero"]["ready"], true);
    const auto wonAgain = second.States().at(1);
    // Only the first opened panel is compared here, so a further open panel does not fail the
    // test, unlike the exact list checked after level 1.
    EXPECT_EQ(testing_support::OpenedPanels(wonAgain)[0], "PanelWin");
    EXPECT_EQ(wonAgain["Level"], 3);
    EXPECT_EQ(wonAgain["Coins"], 100 + 110) << "level 2's coin gift";
}

// Whether a level has been won before must be known in two ways: within one launch, and from the
// store in the next. The script wins level 1 twice and is run twice on one TempDir to cover both.
TEST(CommandLine, ALevelLoadedRightAfterStartPaysItsGiftOnlyOnTheFirstWinOfAllLaunches) {
    TempDir dir;
    // load_level follows start with no wait between them, so the level is loaded before the start
    // scene has had time to lead anywhere.
    const std::string winTwice = R"([{"cmd":"start"},{"cmd":"load_level","level":1},)" +
                                 std::string(kWinLevelOne) + R"(,{"cmd":"load_level","level":1},)" +
                                 kWinLevelOne + "]";
    // Wins from both launches go into one list in order: 0 and 1 come from the first launch, 2 and
    // 3 from the second.
    std::vector<nlohmann::json> wins;
    for (int launch = 0; launch < 2; ++launch) {
        GameRun run = RunScript(dir, winTwice);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        for (const auto& state : run.States()) wins.push_back(state);
    }
    // Two launches with two dumps each make four; the assertion also guards the indexing below.
    ASSERT_EQ(wins.size(), 4u);
    for (const auto& won : wins)
        EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::parse(R"(["PanelWin"])"));
    // The balance runs on through all four wins: 0 + 100 = 100, then 10 more each time for 110,
    // 120 and 130. Paying the gift again in the second launch would show as 210 at index 2.
    EXPECT_EQ(wins[0]["Coins"], 100) << "the first win pays level 1's gift";
    EXPECT_EQ(wins[1]["Coins"], 110) << "a replay pays ten";
    EXPECT_EQ(wins[2]["Coins"], 120) << "the next launch knows level 1 is won";
    EXPECT_EQ(wins[3]["Coins"], 130);
}

// No start command is given, so this also shows that set and dump work with the store alone,
// before any scene runs.
TEST(CommandLine, StoredKeysAreDumpedAndKeptAcrossRuns) {
    TempDir dir;
    GameRun run = RunScript(dir, R"([{"cmd":"set","key":"Coins","int":250},
                                     {"cmd":"set","key":"ratio","float":0.5},
                                     {"cmd":"set","key":"name","text":"hero"},
                                     {"cmd":"dump","keys":["ratio","name","missing"]}])");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto state = run.States().at(0);
    // Without start or load_level there is no scene, and the state line says so with a JSON null.
    EXPECT_EQ(state["scene"], nullptr);
    EXPECT_EQ(state["Coins"], 250);
    // Each value comes back in the type it was set with, and a key that was never stored is dumped
    // as null instead of failing the command.
    EXPECT_EQ(state["keys"],
              nlohmann::json::parse(R"({"ratio":0.5,"name":"hero","missing":null})"));

    GameRun again = RunScript(dir, R"([{"cmd":"dump","keys":["Coins"]}])");
    EXPECT_EQ(again.States().at(0)["keys"]["Coins"], 250);
}

TEST(CommandLine, LoadLevelReturnsAfterTheNewScenesFirstFrame) {
    TempDir overlay;
    // The overlay is kept in a folder of its own, apart from the one that holds the script and the
    // store.
    testing_support::WriteLevels(overlay, 3);
    TempDir dir;
    GameRun run = RunScript(dir, R"([{"cmd":"load_level","level":3},{"cmd":"dump"}])",
                            {"--assets", overlay.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto state = run.States().at(0);
    EXPECT_EQ(state["scene"], "GamePlayScene");
    EXPECT_EQ(state["currentLevel"], 3);
    EXPECT_EQ(state["IDLevelSelect"], 3);
    // Two frames have passed in all, but the scene clock below shows a single step of 1/60 s, so
    // only one of them counts for the new scene. A script may therefore dump straight after
    // load_level without a frames command.
    EXPECT_EQ(state["frame"], 2);
    EXPECT_NEAR(state["sceneTime"].get<double>(), 1.0 / 60, 1e-6);
}

// One script that must be refused. `name` becomes the end of the test's name, so it must be unique
// in the table and made of letters and digits.
struct BadRun {
    const char* name;
    const char* script;
    const char* message;  ///< what the one stderr line must contain
};

// Adds no state: it only carries the table row, and each case makes its own TempDir.
class BadScripts : public testing::TestWithParam<BadRun> {};

TEST_P(BadScripts, ExitWithStatusTwoAndOneLineNamingTheCommand) {
    TempDir dir;
    GameRun run = RunScript(dir, GetParam().script);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Counting line ends holds the report to one complete line, so a second message or a missing
    // line end fails the case.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// The number after "script:" is the command's index counted from 0: in UnknownCommand, start is 0
// and fly is 1, hence "script:1". Most messages are only the beginning of the line, as the test
// looks for them anywhere in stderr.
const BadRun badScripts[] = {
    {"NotJson", "[{", "script.json: not valid JSON"},
    {"NotAList", R"({"cmd":"start"})", "a script is a JSON array"},
    {"UnknownCommand", R"([{"cmd":"start"},{"cmd":"fly"}])", "script:1: unknown command \"fly\""},
    {"MissingField", R"([{"cmd":"wait"}])", "script:0: wait: seconds: missing"},
    {"UnknownField", R"([{"cmd":"dump","key":["Coins"]}])",
     "script:0: dump: unknown field \"key\""},
    {"TwoValues", R"([{"cmd":"set","key":"a","int":1,"text":"b"}])",
     "script:0: set: give exactly one"},
    {"LevelOutside", R"([{"cmd":"load_level","level":1000}])",
     "script:0: load_level: level 1000 is not"},
    {"StartTwice", R"([{"cmd":"start"},{"cmd":"start"}])",
     "script:1: start: the start scene runs once"},
    {"UnknownLanguage", R"([{"cmd":"start"},{"cmd":"language","name":"Klingon"}])",
     "script:1: language: \"Klingon\" is no language"},
    {"LanguageBeforeStart", R"([{"cmd":"language","name":"German"}])",
     "script:0: language: the language service is not running yet"},
    {"UnknownKey", R"([{"cmd":"key","name":"F11"}])", "script:0: key: name must be \"Escape\""},
};
// The last argument names each case after its row, so a failure reads as, say, StartTwice instead
// of a bare index.
INSTANTIATE_TEST_SUITE_P(CommandLine, BadScripts, testing::ValuesIn(badScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, LoadBoardPlaysAFileAsALevelsBoardAndNamesABrokenOne) {
    TempDir dir;
    const auto board = dir.Write("board.json", testing_support::SmallBoard());
    // The path is pasted into the JSON as it is, so it must hold no quote or backslash. One frame
    // runs before the dump so that the board has been through a frame when it is read.
    GameRun run = RunScript(dir, R"([{"cmd":"load_board","file":")" + board.string() +
                                     R"(","level":1},{"cmd":"frames","n":1},{"cmd":"dump"}])");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["board"]["nodes"].size(), 3u);
    EXPECT_EQ(states[0]["board"]["nodes"][1]["world"], nlohmann::json::parse("[0,0]"));

    // A board file that does not exist counts as bad input, status 2, and the message has to carry
    // the name given in the script.
    GameRun broken = RunScript(dir, R"([{"cmd":"load_board","file":"missing.json","level":1}])");
    EXPECT_EQ(broken.exitStatus, 2);
    EXPECT_NE(broken.err.find("missing.json"), std::string::npos) << broken.err;
}

// Commands take effect one by one: a failure stops the script there but neither takes back stored
// values nor drops state lines already printed.
TEST(CommandLine, AFailingCommandStillSavesWhatCameBefore) {
    TempDir dir;
    // Only the third command fails, as there is no level 99 in the catalogue; the set and the dump
    // before it have already run.
    GameRun run = RunScript(dir, R"([{"cmd":"set","key":"Coins","int":7},{"cmd":"dump"},
                                     {"cmd":"load_level","level":99}])");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.States().size(), 1u);
    GameRun again = RunScript(dir, R"([{"cmd":"dump"}])");
    EXPECT_EQ(again.States().at(0)["Coins"], 7);
}

// The dump after quit would print a state line if it were reached, so the empty list proves that
// the rest of the script is dropped.
TEST(CommandLine, QuitEndsTheRunAtOnce) {
    TempDir dir;
    GameRun run = RunScript(dir, R"([{"cmd":"quit"},{"cmd":"dump"}])");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.States().empty());
}

// One content file that must be refused. `file` is relative to the asset root, so the same path
// serves to write it into the overlay and to find its full name in the message.
struct BrokenFile {
    const char* name;
    const char* file;
    const char* text;
    const char* message;
};

class BrokenContent : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenContent, ExitsWithStatusTwoAndLeavesTheStoreAsItWas) {
    TempDir dir;
    // A good launch first creates the store, so there are bytes to compare with after the broken
    // one.
    ASSERT_EQ(RunScript(dir, kStartAndLook).exitStatus, 0);
    const auto store = dir.path() / "data" / "settings.db";
    const std::string before = ReadBytes(store);

    TempDir overlay;
    overlay.Write(GetParam().file, GetParam().text);
    GameRun run = RunScript(dir, kStartAndLook, {"--assets", overlay.path().string()});
    EXPECT_EQ(run.exitStatus, 2);
    // The message must name the overlay's copy in full, so that whoever reads it knows which of
    // several asset folders holds the broken file.
    EXPECT_NE(run.err.find((overlay.path() / GetParam().file).string()), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // The comparison is byte for byte: the failed launch may not even rewrite the store with equal
    // values.
    EXPECT_EQ(ReadBytes(store), before);
    // The script asks for a dump, so no state line means the content was refused before that
    // command.
    EXPECT_TRUE(run.States().empty());
}

/// A table whose one label is a character over the longest a label may be.
const std::string kOversizedLabel = "<t><Level>" + std::string(2001, 'x') + "</Level></t>";

// Each message points into the file: a path such as configs[0].MissionType for JSON, the key for a
// language table. The row LanguageLabelTooLong keeps a pointer into kOversizedLabel, which must
// therefore stay a namespace constant defined above this table.
const BrokenFile brokenFiles[] = {
    {"BoardField", "Maps/Map1.json", R"({"typeMap":"VoDai","nodes":[],"lanes":[],"hero":{}})",
     "hero"},
    {"BoardSyntax", "Maps/Map1.json", "{\"typeMap\":", "parse error"},
    {"LevelMission", "Data/Levels.json", R"({"configs":[{"MissionType":"Win","CoinGift":1}]})",
     "configs[0].MissionType"},
    {"WeaponName", "Data/Weapons.json",
     R"({"weaponConfig":[{"nameWeapon":"Spoon","sizeWeapon":[1,1],"spriteWeapon":"x"}]})",
     "weaponConfig[0].nameWeapon"},
    {"LanguageKeyMissing", "Localize/German.xml", "<t><TapToStart>Tippen</TapToStart></t>",
     "TapThePinToUnlock: missing"},
    {"LanguageKeyTwice", "Localize/Korean.xml", "<t><Level>a</Level><Level>b</Level></t>",
     "Level: the key occurs twice"},
    {"LanguageSyntax", "Localize/Arabic.xml", "<t><Level>", "not well-formed XML"},
    {"LanguageLabelTooLong", "Localize/French.xml", kOversizedLabel.c_str(),
     "Level: the text is longer than 2000 characters"},
};
INSTANTIATE_TEST_SUITE_P(CommandLine, BrokenContent, testing::ValuesIn(brokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ALevelWithoutABoardIsABrokenCatalogue) {
    TempDir overlay;
    testing_support::WriteLevels(overlay, 200);  // more levels than ship
    // The shipped assets have no board 200 either, so nothing beneath the overlay can fill the
    // gap.
    std::filesystem::remove(overlay.path() / "Maps/Map200.json");
    TempDir dir;
    GameRun run = RunScript(dir, kStartAndLook, {"--assets", overlay.path().string()});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("Maps/Map200.json: missing"), std::string::npos) << run.err;
    // On a fresh folder the refusal comes before the store is created, so a broken catalogue
    // leaves no settings file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "settings.db"));
}

TEST(CommandLine, AStoreHeldByAnotherRunStopsTheGame) {
    TempDir dir;
    // The test opens the store before any run could have made the folder, so it has to make it
    // itself.
    std::filesystem::create_directories(dir.path() / "data");
    const auto file = dir.path() / "data" / "settings.db";
    // `held` must live until the run has ended, since the open store is what gets in the game's
    // way.
    auto held = platform::SettingsStore::OpenFile(file);
    GameRun run = RunScript(dir, kStartAndLook);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenStopsTheGameNamingTheFile) {
    TempDir dir;
    // Two different failures that must give the same report: on Linux /dev/full can be opened but
    // refuses every write, while the second path cannot even be opened because its folder does not
    // exist.
    const std::string unwritable[] = {"/dev/full", (dir.path() / "missing" / "shot.png").string()};
    for (const std::string& file : unwritable) {
        GameRun run = RunScript(dir, R"([{"cmd":"screenshot","file":")" + file + R"("}])");
        EXPECT_EQ(run.exitStatus, 3) << file;
        EXPECT_NE(run.err.find(file + ": cannot write the screenshot"), std::string::npos)
            << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(CommandLine, AWindowWithoutADisplayStopsTheGame) {
    TempDir dir;
    // Calls RunGame directly because RunScript would add --headless, and this case needs the game
    // to try for a window. The data folder is `dir` itself, which is why the store is looked for
    // right under it below.
    GameRun run = RunGame({"--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.db"));
}

TEST(CommandLine, HelpAndUnknownFlags) {
    GameRun help = RunGame({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // Help that was asked for goes to stdout with status 0; an unknown flag is reported on stderr
    // with status 2.
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
    GameRun unknown = RunGame({"--fly"});
    EXPECT_EQ(unknown.exitStatus, 2);
    EXPECT_NE(unknown.err.find("--fly: unknown flag"), std::string::npos);
}

// HOME stays set in all three runs, so the later two show that XDG_DATA_HOME and
// POWERPATH_DATA_DIR each win over it. The expected paths differ, so a store left by one run
// cannot satisfy the next check.
TEST(CommandLine, TheDataFolderFollowsItsPrecedence) {
    TempDir dir;
    const auto script = dir.Write("s.json", R"([{"cmd":"set","key":"Coins","int":1}])");
    // --data-dir is left out so that the environment decides the folder.
    const std::vector<std::string> args{"--headless", "--script", script.string()};
    const std::string home = (dir.path() / "home").string();
    RunGame(args, {"HOME=" + home});
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "home/.local/share/powerpath/settings.db"));
    RunGame(args, {"HOME=" + home, "XDG_DATA_HOME=" + (dir.path() / "xdg").string()});
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "xdg/powerpath/settings.db"));
    // POWERPATH_DATA_DIR names the data folder itself, so no powerpath folder is added beneath it
    // as with the other two.
    RunGame(args, {"HOME=" + home, "POWERPATH_DATA_DIR=" + (dir.path() / "env").string()});
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "env/settings.db"));
}

}  // namespace
