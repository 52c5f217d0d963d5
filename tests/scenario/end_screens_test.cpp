// The end of a level through the driver: the win screen's rewards on a first win and on a
// replay, its coin shower, its videos online and offline, the next level and when Continue takes
// a tap, the lose screen with its replay, and each screen's title with its entrance and loop
// (both screens saved under the artifacts' "screens" folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "flow/control_canvas.h"
#include "flow/panel_add_coin.h"
#include "flow/panel_lose.h"
#include "flow/panel_win.h"
#include "menus/panel_rate.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/transform.h"
#include "platform/os/device.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

/// The device out of reach while it lives.
struct Offline {
    // The flag is static on the device, so the destructor clears it even when a script throws
    // while the guard is alive.
    Offline() { platform::Device::SetOffline(true); }
    ~Offline() { platform::Device::SetOffline(false); }
};

// Needs a state made by "dump", because a missing "panels" key on a const json object is undefined
// behaviour.
bool Shows(const nlohmann::json& state, const std::string& panel) {
    const nlohmann::json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// A piece of a script without the enclosing brackets, to be joined to others with commas. It
// fights on node 1, then waits 2.5 s, which is past the 2 s after which Continue shows, and adds
// exactly one dump to the results.
constexpr const char* kPlayToTheEnd = R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},
    {"cmd":"wait","seconds":2.5},{"cmd":"dump","keys":["CountToGet","Played1"]})";

class EndScreens : public testing::Test {
protected:
    EndScreens() {
        testing_support::WriteLevels(overlay_, 2);  // CoinGift 100 each
    }
    // Writes the map before building the game on the overlay, and returns one state per dump in
    // script order. The script is a comma-separated run of commands without brackets or a trailing
    // comma. A hero power of 10 wins the single fight and 3 loses it. A second call destroys the
    // previous game first, so pointers into its canvas must not be kept.
    std::vector<nlohmann::json> Play(int heroPower, const std::string& script) {
        overlay_.Write("Maps/Map1.json", testing_support::OneFight(heroPower));
        game_.emplace(overlay_.path());
        return game_->Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1},)" + script +
                             "]");
    }

    // Stands before the game so that the folder outlives the game reading from it.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(EndScreens, AFirstWinPaysTheGiftAndUnlocksTheNextLevelAndAReplayPaysTen) {
    const auto states = Play(10, std::string(kPlayToTheEnd) + R"(,{"cmd":"load_level","level":1},
            {"cmd":"frames","n":1},)" +
                                     kPlayToTheEnd);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(testing_support::OpenedPanels(states[0]), nlohmann::json::parse(R"(["PanelWin"])"));
    const auto& panels = states[0]["panels"];
    // Compares positions in the list, where earlier means drawn underneath. A missing banner fails
    // as well, since its search result would then be the end of the list.
    EXPECT_LT(std::find(panels.begin(), panels.end(), "PanelMission"),
              std::find(panels.begin(), panels.end(), "PanelWin"))
        << "panels come in draw order: the banner's canvas under the end screens";
    EXPECT_EQ(states[0]["Coins"], 100);
    EXPECT_EQ(states[0]["Level"], 2);
    EXPECT_EQ(states[0]["keys"]["CountToGet"], 1);
    EXPECT_EQ(states[0]["keys"]["Played1"], 1);
    EXPECT_EQ(states[0]["board"], nullptr) << "the win screen removes the board";

    // The 100 of the first win plus 10 for the replay. The level and the win count stay where the
    // first win put them.
    EXPECT_EQ(states[1]["Coins"], 110);
    EXPECT_EQ(states[1]["Level"], 2);
    EXPECT_EQ(states[1]["keys"]["CountToGet"], 1);
}

TEST_F(EndScreens, EveryWatchedVideoOnTheWinScreenPaysAHundredMore) {
    // The dumps are: after the win, after the three videos, and after Next. The second reads 100
    // for the win plus 100 for each of the two finished videos, so 300.
    const auto states = Play(10, std::string(kPlayToTheEnd) + R"(,
        {"cmd":"press","button":"PanelWin.RewardedADS"},{"cmd":"ad","action":"finish"},
        {"cmd":"press","button":"PanelWin.RewardedADS"},{"cmd":"ad","action":"close"},
        {"cmd":"press","button":"PanelWin.RewardedADS"},{"cmd":"ad","action":"finish"},
        {"cmd":"dump"},
        {"cmd":"press","button":"PanelWin.OnClick_Next","timeout":3},{"cmd":"wait","seconds":3},
        {"cmd":"dump"})");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[1]["Coins"], 300) << "two watched videos; the closed one pays nothing";
    EXPECT_EQ(states[2]["scene"], "GamePlayScene");
    EXPECT_EQ(states[2]["currentLevel"], 2);
    EXPECT_EQ(testing_support::OpenedPanels(states[2]), nlohmann::json::array());
}

TEST_F(EndScreens, ATapWhereContinueWillStandDoesNothingBeforeItShows) {
    // Stops as soon as the board settles, without the usual 2.5 s wait, because the clicks below
    // must all come before Continue shows.
    Play(10, R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10})");
    const auto area = Zenthar::ControlCanvas::instance->panelWin->btnContinue
                          ->GetComponent<platform::RectTransform>()
                          ->ScreenArea();
    // The middle of the button's screen area, its lower corner plus half its size. It is measured
    // while the button is still hidden, so the clicks aim at the place where it will appear.
    const platform::Vector2 centre = area.min + area.size * 0.5f;
    const std::string click = R"({"cmd":"click","x":)" + std::to_string(centre.x) + R"(,"y":)" +
                              std::to_string(centre.y) + "}";
    // Its exact centre, where the hidden button's empty rect sits.
    const auto states =
        game_->Script("[" + click + R"(,{"cmd":"wait","seconds":1},)" + click +
                      R"(,{"cmd":"wait","seconds":0.8},)" + click + R"(,{"cmd":"dump"}])");
    // The clicks fall at about 0, 1 and 1.8 s after the fight settles, all short of the 2 s at
    // which Continue shows. The coin shower is still in the list because it too stays for two
    // seconds.
    EXPECT_EQ(testing_support::OpenedPanels(states.at(0)),
              nlohmann::json::parse(R"(["PanelWin","PanelAddCoin"])"));
    EXPECT_EQ(states[0]["currentLevel"], 1);
}

TEST_F(EndScreens, ContinueHidesUnderADialogAndComesBackWhenItCloses) {
    Play(10, kPlayToTheEnd);
    // Continue is hidden by a scale of zero and not by being switched off, so the tests read its
    // local scale. The reference stays valid because the scripts up to the last one keep the same
    // scene.
    const platform::Transform& next =
        Zenthar::ControlCanvas::instance->panelWin->btnContinue->transform();
    ASSERT_GT(next.localScale().x, 0) << "shown 2 s after the win";
    Zenthar::ControlCanvas::instance->panelRate->Show();
    game_->Script(R"([{"cmd":"frames","n":2}])");
    EXPECT_EQ(next.localScale().x, 0) << "the rating covers it";
    // The half second before the press lets the rating's opening guard run out, and the one after
    // it gives Continue time to grow back.
    game_->Script(R"([{"cmd":"wait","seconds":0.5},
        {"cmd":"press","button":"PanelRate.OnClick_Exit"},{"cmd":"wait","seconds":0.5}])");
    EXPECT_GT(next.localScale().x, 0);
    const auto states = game_->Script(
        R"([{"cmd":"press","button":"PanelWin.OnClick_Next","timeout":1},{"cmd":"frames","n":2},
            {"cmd":"dump"}])");
    EXPECT_EQ(states.at(0)["currentLevel"], 2);
}

TEST_F(EndScreens, TheCoinShowerCountsEveryPaymentUpInASecondAndGoesAfterTwo) {
    auto states = Play(10, R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},{"cmd":"dump"},
        {"cmd":"wait","seconds":1.1},{"cmd":"dump"})");
    // A reference to the live panel, so the text and the counter read below are those of the
    // moment, after whichever script ran last.
    const Zenthar::PanelAddCoin& shower = *Zenthar::ControlCanvas::instance->panelWin->panelAddCoin;
    EXPECT_TRUE(Shows(states[0], "PanelAddCoin"));
    EXPECT_EQ(shower.txtCoin->text(), "100") << "from 0 up to the first win's 100";
    EXPECT_EQ(shower.i, 11) << "eleven coins flew";

    // One more second brings the shower past its two seconds, so the first dump finds it gone. The
    // second dump comes right after the video is finished, and the closing 1.1 s lets the count
    // run from 100 up to 200.
    states = game_->Script(R"([{"cmd":"wait","seconds":1},{"cmd":"dump"},
        {"cmd":"press","button":"PanelWin.RewardedADS"},{"cmd":"ad","action":"finish"},
        {"cmd":"dump"},{"cmd":"wait","seconds":1.1}])");
    EXPECT_FALSE(Shows(states[0], "PanelAddCoin"));
    EXPECT_TRUE(Shows(states[1], "PanelAddCoin")) << "a watched video showers again";
    EXPECT_EQ(shower.txtCoin->text(), "200");
}

TEST_F(EndScreens, OfflineTheVideoButtonShowsTheNoNetworkNoticeAndPaysNothing) {
    Play(10,
         R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},{"cmd":"wait","seconds":2.5})");
    // The lambda is called on the spot so that the device is offline just for this script and is
    // back online before the checks run.
    const auto states = [this] {
        const Offline offline;
        return game_->Script(R"([{"cmd":"press","button":"PanelWin.RewardedADS"},{"cmd":"dump"}])");
    }();
    EXPECT_TRUE(Shows(states[0], "PanelNoNetWork"));
    // A null "ad" means that no video was started, and the coins are still just the first win's
    // 100.
    EXPECT_EQ(states[0]["ad"], nullptr);
    EXPECT_EQ(states[0]["Coins"], 100);
}

TEST_F(EndScreens, ALossOpensTheLoseScreenWhoseReplayComesASecondLater) {
    // The first dump comes 3.6 s after the tap, with the hero gone and the lose screen open.
    // Replay is pressed a second later, and the last dump shows a board again.
    const auto states = Play(3, R"({"cmd":"tap","node":1},{"cmd":"wait","seconds":3.6},
        {"cmd":"dump"},{"cmd":"wait","seconds":1},
        {"cmd":"press","button":"PanelLose.OnClick_Reset"},{"cmd":"frames","n":2},{"cmd":"dump"})");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["hero"], nullptr);
    EXPECT_EQ(testing_support::OpenedPanels(states[0]), nlohmann::json::parse(R"(["PanelLose"])"));
    EXPECT_EQ(states[0]["Coins"], 0);
    EXPECT_EQ(testing_support::OpenedPanels(states[1]), nlohmann::json::array())
        << "the level is played again";
    // The power written in the map, which shows that the level was rebuilt from its start.
    EXPECT_EQ(states[1]["hero"]["power"], 3);
}

TEST_F(EndScreens, EachScreensTitleEntersOnceAndThenLoops) {
    struct Case {
        int heroPower;
        // A function and not a pointer to the title, because each row builds a new game and the
        // canvas can be asked for its title only after that.
        platform::SkeletonGraphic* (*title)();
        const char* shot;
    };
    const Case cases[] = {
        {10, [] { return Zenthar::ControlCanvas::instance->panelWin->titleWin.get(); }, "win"},
        {3, [] { return Zenthar::ControlCanvas::instance->panelLose->titleLose.get(); }, "lose"},
    };
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    for (const Case& screen : cases) {
        Play(screen.heroPower, R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},
            {"cmd":"frames","n":2})");
        // Two frames after the fight settles the entrance must be on track 0 and must not loop, or
        // the idle would never get its turn.
        const platform::TrackEntry* entry = screen.title()->animationState()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->animation->name, "title_in");
        EXPECT_FALSE(entry->loop);
        // Kept for people to look at, the title in its loop.
        const std::string shot = (folder / (std::string(screen.shot) + "_screen.png")).string();
        game_->Script(R"([{"cmd":"wait","seconds":1.5},{"cmd":"screenshot","file":")" + shot +
                      R"("}])");
        // Fetched again because the track now holds another entry: the one read before the wait
        // belonged to the entrance.
        entry = screen.title()->animationState()->GetCurrent(0);
        EXPECT_EQ(entry->animation->name, "title_idle");
        EXPECT_TRUE(entry->loop);
    }
}

TEST_F(EndScreens, AWinPaysNoDiamondsAndTheFortButtonChangesNothing) {
    // The extra plain dump is the baseline: it is taken with the same command as the later one, so
    // the two can be compared key by key.
    const auto states = Play(10, std::string(kPlayToTheEnd) + R"(,{"cmd":"dump"})");
    Zenthar::PanelWin& win = *Zenthar::ControlCanvas::instance->panelWin;
    EXPECT_EQ(win.txtDiamodGift->text(), "");
    // Called directly and not pressed through the driver, so the check holds whether or not the
    // button can be tapped.
    win.OnClick_Fort();
    const auto after = game_->Script(R"([{"cmd":"frames","n":2},{"cmd":"dump"}])");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1]["Gems"], 0);
    for (const char* key : {"Gems", "Coins", "Level", "currentLevel", "panels"})
        EXPECT_EQ(after.at(0)[key], states[1][key]) << key;
}

}  // namespace
