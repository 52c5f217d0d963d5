// The back key (Escape) through the driver's `key` command: at home it asks before quitting,
// and the question's Stay or a second press keeps the player there; in play it closes the
// dialog on top, and does nothing with none open.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "flow/control_canvas.h"
#include "menus/panel_no_net_work.h"
#include "menus/panel_rate.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

/// From a level with no tutorial card to the home screen.
const std::string kToHome = R"({"cmd":"set","key":"Level","int":4},{"cmd":"load_level","level":4},
    {"cmd":"press","button":"ControlCanvas.OnClick_HomeUI"},{"cmd":"wait","seconds":1})";
const std::string kBack = R"({"cmd":"key","name":"Escape"},{"cmd":"wait","seconds":1})";
const std::string kDump = R"({"cmd":"dump"})";

bool Shows(const json& state, const std::string& panel) {
    const json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

class BackKeyInGame : public testing::Test {
protected:
    BackKeyInGame() {
        testing_support::WriteLevels(overlay_, 4);
        game_.emplace(overlay_.path());
    }

    std::vector<json> Run(const std::string& commands) {
        return game_->Script("[" + commands + "]");
    }

    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(BackKeyInGame, AtHomeAsksBeforeQuittingAndStaysOnStayOrASecondPress) {
    const auto states = Run(kToHome + "," + kBack + "," + kDump + "," + kBack + "," + kDump + "," +
                            kBack + R"(,{"cmd":"press","button":"PanelQuit.OnClick_Stay"},
                            {"cmd":"wait","seconds":0.5},)" +
                            kDump);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(testing_support::OpenedPanels(states[0]), (json{"PanelHomeUI", "PanelQuit"}));
    for (const json& state : {states[1], states[2]}) {
        EXPECT_EQ(state["scene"], "HomeUI_Scene");
        EXPECT_EQ(testing_support::OpenedPanels(state), json{"PanelHomeUI"});
    }
}

TEST_F(BackKeyInGame, AtHomeDoesNotAskWhileALevelLoads) {
    const auto states = Run(kToHome + R"(,{"cmd":"press","button":"PanelHomeUI.OnClick_Start"},
        {"cmd":"key","name":"Escape"},)" +
                            kDump + R"(,{"cmd":"wait","seconds":3},)" + kDump);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(Shows(states[0], "PanelQuit"));
    EXPECT_EQ(states[1]["scene"], "GamePlayScene");
}

TEST_F(BackKeyInGame, InPlayClosesTheDialogOnTopFirst) {
    Run(R"({"cmd":"load_level","level":4},{"cmd":"frames","n":1})");
    // The no-network notice draws over the rating dialog.
    ControlCanvas::instance->panelRate->Show();
    ControlCanvas::instance->panelNoNetWork->Show();
    // Past the dialogs' first moments, when they hold taps back (and the back key with them).
    const auto states = Run(R"({"cmd":"wait","seconds":0.5},)" + kDump + "," + kBack + "," + kDump +
                            "," + kBack + "," + kDump);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(Shows(states[0], "PanelNoNetWork") && Shows(states[0], "PanelRate"));
    EXPECT_FALSE(Shows(states[1], "PanelNoNetWork"));
    EXPECT_TRUE(Shows(states[1], "PanelRate"));
    EXPECT_EQ(testing_support::OpenedPanels(states[2]), json::array());
}

TEST_F(BackKeyInGame, InPlayClosesATutorialCardButNotTheFirstLevelsHand) {
    // Level 3's card is a dialog over the board; level 1's lets taps through to the board.
    const struct {
        int level;
        bool closes;
    } cases[] = {{3, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto states =
            Run(R"({"cmd":"set","key":"Level","int":4},{"cmd":"load_level","level":)" +
                std::to_string(c.level) + R"(},{"cmd":"wait","seconds":0.5},)" + kDump + "," +
                kBack + "," + kDump);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(Shows(states[0], "PanelTutorial"));
        EXPECT_EQ(Shows(states[1], "PanelTutorial"), !c.closes);
    }
}

TEST_F(BackKeyInGame, InPlayWithNoDialogOpenChangesNothing) {
    const auto states = Run(R"({"cmd":"load_level","level":4},{"cmd":"frames","n":2},)" + kDump +
                            "," + kBack + "," + kDump);
    ASSERT_EQ(states.size(), 2u);
    for (const char* key : {"scene", "panels", "hero", "board"})
        EXPECT_EQ(states[1][key], states[0][key]) << key;
}

/// The run ends at the question's Quit as at a `quit` command: the state line before it is
/// printed, none after, and the status is success. Windowed too, SDL's dummy display standing
/// in for a real one.
TEST(QuitFromHome, EndsTheRunHeadlessAndWindowed) {
    testing_support::TempDir folder;
    const auto shot = folder.path() / "question.png";
    const auto script = folder.path() / "quit.json";
    std::ofstream(script) << "[" << kToHome << "," << kBack << R"(,{"cmd":"screenshot","file":")"
                          << shot.string() << R"("},)" << kDump
                          << R"(,{"cmd":"press","button":"PanelQuit.OnClick_Quit"},)" << kDump
                          << "]";
    const struct {
        const char* how;
        std::vector<std::string> args;
        std::vector<std::string> env;
    } runs[] = {
        {"headless", {"--headless"}, {}},
        {"windowed", {}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.how);
        std::filesystem::remove(shot);
        std::vector<std::string> args = run.args;
        args.insert(args.end(), {"--offline", "--data-dir", (folder.path() / run.how).string(),
                                 "--script", script.string()});
        const testing_support::GameRun result = testing_support::RunGame(args, run.env);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        const auto states = result.States();
        ASSERT_EQ(states.size(), 1u) << result.out;
        EXPECT_TRUE(Shows(states[0], "PanelQuit"));
        EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    }
}

}  // namespace
