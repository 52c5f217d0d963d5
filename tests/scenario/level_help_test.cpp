// The canvas's help through the driver: hints from the stock and for videos, and the skip.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "board/map_control.h"
#include "flow/control_canvas.h"
#include "flow/panel_lose.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/os/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

/// An enemy two nodes up, so the level's mission stays open while the hint is asked for.
constexpr const char* kBoardWithEnemy = R"({"typeMap":"VoDai",
    "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]},{"id":2,"pos":[0,2]}],
    "lanes":[{"nodes":[0,1]},{"nodes":[1,2]}],"hint":[1,2],
    "hero":{"node":0,"power":10,"speed":4},
    "encounters":[{"kind":"Abo","node":2,"power":5}]})";

// Matches whole lines, not parts of them, so the expected text must include details such as the
// leading space in " is skip button : 1".
int CountLines(const std::string& line) {
    const auto lines = platform::Log::Captured();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class LevelHelp : public testing::Test {
protected:
    // The ten boards are written before the game is built on the overlay, and every level gets the
    // board with the enemy. Capture begins last, so the counts concern what the test's own scripts
    // log.
    LevelHelp() {
        testing_support::WriteLevels(overlay_, 10);
        for (int level = 1; level <= 10; ++level)
            overlay_.Write("Maps/Map" + std::to_string(level) + ".json", kBoardWithEnemy);
        game_.emplace(overlay_.path());
        platform::Log::StartCapture();
    }
    // Takes commands separated by commas, with none at the end. Successive calls go on in the same
    // game, so stored values and the loaded level carry over.
    std::vector<nlohmann::json> Script(const std::string& commands) {
        return game_->Script("[" + commands + "]");
    }
    // Looks the canvas up on each call instead of keeping a reference, which matters because
    // scripts load levels and change scenes between checks. A level must have been loaded first.
    static Zenthar::ControlCanvas& Canvas() { return *Zenthar::ControlCanvas::instance; }
    // Counts as not shown when there is no map at all, so it can be asked in any scene.
    static bool HintShown() {
        const Zenthar::MapControl* map = Zenthar::MapControl::instance.get();
        return map && map->countHint > 0;
    }

    // Members are destroyed in reverse order, so the game goes before the folder it reads its
    // levels from; keep this order.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(LevelHelp, TwoFreeHintsThenTheBadgeInvitesAVideoThatPaysForTheThird) {
    for (int level = 4; level <= 5; ++level) {
        Script(R"({"cmd":"load_level","level":)" + std::to_string(level) + "}");
        EXPECT_FALSE(Canvas().imgADS_Hint->gameObject().activeSelf());
        const auto states = Script(R"({"cmd":"press","button":"ControlCanvas.On_Click_Hint"},
            {"cmd":"wait","seconds":1},{"cmd":"dump"})");
        // The stock falls by one per level: 5 - 4 = 1 left after level 4 and 5 - 5 = 0 after level
        // 5. The next level loaded therefore starts with no free hint.
        EXPECT_EQ(states[0]["Hints"], 5 - level);
        EXPECT_TRUE(HintShown());
        EXPECT_FALSE(Canvas().btnHint->interactable()) << "one hint per level";
    }
    Script(R"({"cmd":"load_level","level":7})");
    EXPECT_TRUE(Canvas().imgADS_Hint->gameObject().activeSelf());
    // The dump follows the press without a wait, to catch the video while it is still open.
    const auto states = Script(R"({"cmd":"press","button":"ControlCanvas.On_Click_Hint"},
        {"cmd":"dump"})");
    EXPECT_EQ(states[0]["ad"], "showing");
    EXPECT_FALSE(HintShown()) << "nothing before the video is watched";
    Script(R"({"cmd":"ad","action":"finish"},{"cmd":"wait","seconds":1})");
    EXPECT_TRUE(HintShown());
    // Three hints have been given by now, so a count of one shows that the free ones do not log
    // this line.
    EXPECT_EQ(CountLines("Hint_GamePlayNormalMode"), 1);
}

// With the stock set to 0 before the level loads, the first press already leads to a video.
// Closing it leaves the button usable, so the player can try again.
TEST_F(LevelHelp, AClosedVideoGivesNoHint) {
    Script(R"({"cmd":"set","key":"Hints","int":0},{"cmd":"load_level","level":4},
        {"cmd":"press","button":"ControlCanvas.On_Click_Hint"},{"cmd":"ad","action":"close"},
        {"cmd":"wait","seconds":1})");
    EXPECT_FALSE(HintShown());
    EXPECT_TRUE(Canvas().btnHint->interactable());
}

// Replay, home and play take the game through several scenes before the video. A reward handler
// left over from an earlier one would show up as a second log line.
TEST_F(LevelHelp, AfterReplayHomeAndPlayAHintVideoGrantsExactlyOnce) {
    Script(R"({"cmd":"set","key":"Hints","int":0},{"cmd":"set","key":"Level","int":4},
        {"cmd":"load_level","level":4},{"cmd":"press","button":"ControlCanvas.OnClick_Reset"},{"cmd":"frames","n":2},
        {"cmd":"press","button":"ControlCanvas.OnClick_HomeUI"},{"cmd":"frames","n":2},
        {"cmd":"press","button":"PanelHomeUI.OnClick_Start","timeout":5},{"cmd":"frames","n":2},
        {"cmd":"press","button":"ControlCanvas.On_Click_Hint","timeout":5},
        {"cmd":"ad","action":"finish"},{"cmd":"wait","seconds":1})");
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(CountLines("Hint_GamePlayNormalMode"), 1);
}

TEST_F(LevelHelp, TheSkipButtonShowsOnlyWithTheDeveloperFlag) {
    Script(R"({"cmd":"load_level","level":1})");
    EXPECT_FALSE(Canvas().btnSkip->gameObject().activeSelf());
    // The flag is set first and the level loaded again afterwards, so the button's state is
    // checked on a freshly loaded level.
    Script(R"({"cmd":"set","key":"isShowSkipButotn","int":1},{"cmd":"load_level","level":1})");
    EXPECT_TRUE(Canvas().btnSkip->gameObject().activeSelf());
    EXPECT_EQ(CountLines(" is skip button : 1"), 1);
}

TEST_F(LevelHelp, SkippingAFirstPlayedLevelUnlocksAndCountsItAndLoadsTheNext) {
    // The same skip of level 9 runs twice, with a dump after each. The flag is set again before
    // the second round, and the catalogue's ten levels leave level 10 to move on to.
    const auto states = Script(R"({"cmd":"set","key":"isShowSkipButotn","int":1},
        {"cmd":"set","key":"Level","int":9},{"cmd":"load_level","level":9},
        {"cmd":"press","button":"ControlCanvas.On_Click_Skip"},{"cmd":"ad","action":"finish"},
        {"cmd":"frames","n":3},{"cmd":"dump","keys":["Played9","CountToGet"]},
        {"cmd":"set","key":"isShowSkipButotn","int":1},{"cmd":"load_level","level":9},
        {"cmd":"press","button":"ControlCanvas.On_Click_Skip"},{"cmd":"ad","action":"finish"},
        {"cmd":"frames","n":3},{"cmd":"dump","keys":["Played9","CountToGet"]})");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["scene"], "GamePlayScene");
    EXPECT_EQ(states[0]["IDLevelSelect"], 10);
    // Skipping 9 while 9 is the unlocked level raises it to 10.
    EXPECT_EQ(states[0]["Level"], 10);
    EXPECT_EQ(states[0]["keys"]["Played9"], 1);
    EXPECT_EQ(states[0]["keys"]["CountToGet"], 1);
    // Skipping it again counts nothing more and leaves the unlocked level where it is.
    EXPECT_EQ(states[1]["Level"], 10);
    EXPECT_EQ(states[1]["keys"]["CountToGet"], 1);
}

TEST_F(LevelHelp, TheLoseScreensSkipIsTheSameSkipForItsOwnVideo) {
    Script(R"({"cmd":"load_level","level":1})");
    // Calls the panel's method directly, so the level need not be lost first. The first dump below
    // shows that this opened a video, the second what finishing it did: level 1 gives way to level
    // 2.
    Canvas().panelLose->On_Click_Skip();
    const auto states = Script(R"({"cmd":"dump"},{"cmd":"ad","action":"finish"},
        {"cmd":"frames","n":3},{"cmd":"dump","keys":["Played1"]})");
    EXPECT_EQ(states[0]["ad"], "showing");
    EXPECT_EQ(states[1]["IDLevelSelect"], 2);
    EXPECT_EQ(states[1]["Level"], 2);
    EXPECT_EQ(states[1]["keys"]["Played1"], 1);
    EXPECT_EQ(CountLines("have internet"), 1);
}

TEST_F(LevelHelp, OfflineTheHintVideoAndTheSkipOnlyShowTheNoNetworkNotice) {
    // The offline state belongs to the device and not to this game, so it has to be switched back
    // below or later tests would run offline as well.
    platform::Device::SetOffline(true);
    const auto states = Script(R"({"cmd":"set","key":"Hints","int":0},
        {"cmd":"set","key":"isShowSkipButotn","int":1},{"cmd":"load_level","level":4},
        {"cmd":"press","button":"ControlCanvas.On_Click_Hint"},{"cmd":"dump"},
        {"cmd":"wait","seconds":7},{"cmd":"press","button":"ControlCanvas.On_Click_Skip"},
        {"cmd":"dump"})");
    platform::Device::SetOffline(false);
    // One state follows the hint press and the other the skip press; both must leave level 4 in
    // play with no ad.
    for (const auto& state : states) {
        // JSON null compares equal to nullptr, so this requires the dump to report no ad.
        EXPECT_EQ(state["ad"], nullptr);
        EXPECT_EQ(state["panels"].back(), "PopupNoNetWork") << "the notice, over everything";
        EXPECT_EQ(state["IDLevelSelect"], 4);
    }
    EXPECT_FALSE(HintShown());
}

}  // namespace
