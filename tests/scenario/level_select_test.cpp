// The level-select screen through the driver: pages of twelve opening on the unlocked level's
// page, the locked, unlocked and played looks, a played level opening behind the loading popup,
// a locked one doing nothing, a level past the catalogue showing the coming-soon notice, the
// page buttons and a swipe; and the end panel after the last level. Each screen is saved in
// English, Arabic and Japanese under the artifacts' "screens" folder with every label fitting.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "flow/control_canvas.h"
#include "menus/item_level.h"
#include "menus/panel_end.h"
#include "menus/panel_select_lv.h"
#include "menus/popup_select.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_snap.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

// Smaller than the 180 buttons on the screen, so buttons 21 to 180 have no level behind them. The
// page, look and coming-soon cases below are built around this number; change them together.
constexpr int kShippedLevels = 20;

// The state must come from a dump: reading a key that is absent from a constant JSON object is
// undefined behaviour in this library.
bool Shows(const json& state, const std::string& panel) {
    const json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// Yields one command without a trailing comma; whoever joins it with others adds the separators.
std::string Press(const std::string& button) {
    return R"({"cmd":"press","button":")" + button + R"(","timeout":1})";
}

// The number after # is the level's own number, counted from 1 across the pages.
std::string Level(int number) {
    return Press("ItemLevel.Onclicked#" + std::to_string(number));
}

class LevelSelect : public testing::Test {
protected:
    // The levels are written once per test and shared by every game that the test opens.
    LevelSelect() { testing_support::WriteLevels(overlay_, kShippedLevels); }

    /// A fresh data dir with `unlocked` stored, at home, then on the level-select screen.
    std::vector<json> Open(int unlocked, const std::string& then = R"({"cmd":"dump"})") {
        // emplace destroys the game from an earlier call before it builds the next, which lets a
        // test call Open in a loop without one case's game reaching into the next.
        game_.emplace(overlay_.path());
        // The values are stored before the start, so the home screen comes up with them. Nothing
        // here dumps, so the returned states are exactly those asked for in `then`, counted from
        // 0.
        return game_->Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},
            {"cmd":"set","key":"Level","int":)" +
                             std::to_string(unlocked) + R"(},{"cmd":"start"},
            {"cmd":"wait","seconds":4},)" +
                             Press("PanelHomeUI.OnClick_SelectLV") +
                             R"(,{"cmd":"wait","seconds":0.5},)" + then + "]");
    }
    // Valid only once Open has brought up the screen; the same holds for Item.
    static PanelSelectLV& Select() { return *PanelSelectLV::instance; }
    // Levels count from 1 and the array from 0, so level 180 is entry 179. A number outside the
    // range throws instead of reading past the end.
    static ItemLevel& Item(int number) {
        return *PopupSelect::instance->arrItemLevel.at(static_cast<size_t>(number - 1));
    }

    // Declared before the game so that it is destroyed after it, as the game was built on this
    // folder.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(LevelSelect, HoldsFifteenPagesOfTwelveNumberedAcrossThePages) {
    Open(1);
    const auto& items = PopupSelect::instance->arrItemLevel;
    // 15 pages of 12 make 180; the test stops here on another size, since the items are looked up
    // by number below.
    ASSERT_EQ(items.size(), 180u);
    EXPECT_EQ(Select().scrollSnap->pageCount(), 15);
    const platform::Transform& content = Select().scrollSnap->content->transform();
    // These are the edges of pages: 1 and 12 lie on the first, 13 and 24 on the second, and 180 on
    // the last, as (180 - 1) / 12 = 14.
    for (int number : {1, 12, 13, 24, 180}) {
        const ItemLevel& item = Item(number);
        EXPECT_EQ(item.Number(), number);
        // The page is two steps up from an item, with one object in between; a change in that
        // nesting breaks this check.
        const platform::Transform* page = item.transform().parent()->parent();
        EXPECT_EQ(page, content.GetChild((number - 1) / 12)) << "level " << number;
    }
}

TEST_F(LevelSelect, OpensOnThePageOfTheUnlockedLevel) {
    const struct {
        int unlocked;
        int page;
    } cases[] = {{1, 0}, {12, 0}, {13, 1}, {20, 1}, {21, 1}};
    for (const auto& c : cases) {
        Open(c.unlocked);
        EXPECT_EQ(Select().scrollSnap->CurrentPage(), c.page) << "unlocked " << c.unlocked;
        // Back is off on the first page only. Next stays on in each case because none comes near
        // the last page, 14.
        EXPECT_EQ(Select().btnBack->interactable(), c.page > 0);
        EXPECT_TRUE(Select().btnNext->interactable());
    }
}

TEST_F(LevelSelect, DrawsPlayedUnlockedAndLockedLevelsAndNothingPastTheCatalogueAsPlayable) {
    const struct {
        int unlocked;
        int number;
        int look;
    } cases[] = {
        {5, 4, ItemLevel::kPlayed},     {5, 5, ItemLevel::kUnlocked},
        {5, 6, ItemLevel::kLocked},     {21, 20, ItemLevel::kPlayed},
        {21, 21, ItemLevel::kLocked},   {170, 20, ItemLevel::kPlayed},
        {170, 100, ItemLevel::kLocked}, {170, 170, ItemLevel::kLocked},
    };
    for (const auto& c : cases) {
        Open(c.unlocked);
        EXPECT_EQ(Item(c.number).Look(), c.look)
            << "level " << c.number << ", unlocked " << c.unlocked;
    }
}

TEST_F(LevelSelect, APlayedOrTheUnlockedLevelOpensBehindTheLoadingPopup) {
    // Level 3 has been played and level 5 is the unlocked one. The dump after two frames catches
    // the popup, and the one three seconds later finds the level open.
    for (int number : {3, 5}) {
        const auto states = Open(5, Level(number) + R"(,{"cmd":"frames","n":2},{"cmd":"dump"},
            {"cmd":"wait","seconds":3},{"cmd":"dump","keys":["currentLevel"]})");
        EXPECT_TRUE(Shows(states.at(0), "PopupLoadingLV")) << number;
        EXPECT_EQ(states.at(1)["scene"], "GamePlayScene");
        EXPECT_EQ(states.at(1)["IDLevelSelect"], number);
        EXPECT_EQ(states.at(1)["currentLevel"], number);
        EXPECT_EQ(states.at(1)["Level"], 5) << "opening a level leaves the unlocked one";
    }
}

TEST_F(LevelSelect, ALockedLevelDoesNothing) {
    // Level 6 is the first after the unlocked one but still inside the catalogue of twenty, so
    // neither the loading popup nor the coming-soon notice may appear.
    const auto states = Open(5, Level(6) + R"(,{"cmd":"wait","seconds":1},{"cmd":"dump"})");
    EXPECT_EQ(states.at(0)["scene"], "HomeUI_Scene");
    EXPECT_TRUE(Shows(states.at(0), "PopupSelect"));
    EXPECT_FALSE(Shows(states.at(0), "PopupLoadingLV"));
    EXPECT_FALSE(Shows(states.at(0), "PanelCommingSoon"));
}

TEST_F(LevelSelect, ALevelPastTheCatalogueShowsComingSoonAndATapOnItGoesHome) {
    const struct {
        int unlocked;
        const char* toLevel21;  ///< the page turns to the page of levels 13 to 24
    } cases[] = {{21, R"({"cmd":"frames","n":1})"}, {30, R"({"cmd":"press","button":
        "PanelSelectLV.OnClick_Back","timeout":1})"}};
    // Unlocked 21 opens on page 1, which already holds level 21, so its command merely lets a
    // frame pass. Unlocked 30 opens on page (30 - 1) / 12 = 2 and needs one step back. There, 21
    // is below the unlocked level and the notice must still come.
    for (const auto& c : cases) {
        // The first dump is taken with the notice up, the second after the tap.
        const auto states = Open(c.unlocked, std::string(c.toLevel21) +
                                                 R"(,{"cmd":"wait","seconds":0.5},)" + Level(21) +
                                                 R"(,{"cmd":"wait","seconds":0.5},{"cmd":"dump"},
            {"cmd":"click","x":270,"y":480},{"cmd":"wait","seconds":0.5},{"cmd":"dump"})");
        EXPECT_TRUE(Shows(states.at(0), "PanelCommingSoon")) << c.unlocked;
        EXPECT_FALSE(Shows(states.at(0), "PanelSelectLV"));
        EXPECT_FALSE(Shows(states.at(1), "PanelCommingSoon"));
        EXPECT_TRUE(Shows(states.at(1), "PanelHomeUI"));
        EXPECT_EQ(states.at(1)["scene"], "HomeUI_Scene");
    }
}

TEST_F(LevelSelect, TheNextAndBackButtonsAndASwipeTurnThePages) {
    Open(1);
    // Both presses come before any wait, and the second must still count: the result is page 2,
    // not 1.
    game_->Script("[" + Press("PanelSelectLV.OnClick_Next") + "," +
                  Press("PanelSelectLV.OnClick_Next") + R"(,{"cmd":"wait","seconds":0.5}])");
    EXPECT_EQ(Select().scrollSnap->CurrentPage(), 2);
    game_->Script("[" + Press("PanelSelectLV.OnClick_Back") + R"(,{"cmd":"wait","seconds":0.5}])");
    // Dragging left by 300 goes on from page 1 to page 2, and the mirrored drag below goes back to
    // 1.
    EXPECT_EQ(Select().scrollSnap->CurrentPage(), 1);
    // Starting on a level button: the swipe turns the page and opens no level.
    const auto states = game_->Script(R"([{"cmd":"drag","from":[420,480],"to":[120,480],
        "seconds":0.15},{"cmd":"wait","seconds":0.5},{"cmd":"dump"}])");
    EXPECT_EQ(Select().scrollSnap->CurrentPage(), 2);
    EXPECT_FALSE(Shows(states.at(0), "PopupLoadingLV"));
    game_->Script(R"([{"cmd":"drag","from":[120,480],"to":[420,480],"seconds":0.15},
        {"cmd":"wait","seconds":0.5}])");
    EXPECT_EQ(Select().scrollSnap->CurrentPage(), 1);
}

TEST_F(LevelSelect, BackHomeShowsTheHomeScreenAndReopensOnTheUnlockedPage) {
    // Unlocked 13 opens on page 1, and Back turns to page 0 before going home. Ending on page 1
    // again shows that reopening follows the unlocked level and not the page last viewed.
    const auto states = Open(13, Press("PanelSelectLV.OnClick_Back") + "," +
                                     Press("PanelSelectLV.OnClick_BackHome") +
                                     R"(,{"cmd":"wait","seconds":0.5},{"cmd":"dump"},)" +
                                     Press("PanelHomeUI.OnClick_SelectLV") +
                                     R"(,{"cmd":"wait","seconds":0.5},{"cmd":"dump"})");
    EXPECT_TRUE(Shows(states.at(0), "PanelHomeUI"));
    EXPECT_FALSE(Shows(states.at(0), "PanelSelectLV"));
    EXPECT_TRUE(Shows(states.at(1), "PopupSelect"));
    EXPECT_EQ(Select().scrollSnap->CurrentPage(), 1);
}

TEST(EndPanel, NextAfterTheLastLevelShowsTheEndAndItsReplayPlaysTheLastLevelAgain) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 5);  // level 5 has no tutorial card
    // Written after the generated levels, so it is this board that level 5 uses, and before the
    // game is built. A tap on node 1 is all it takes to win it.
    overlay.Write("Maps/Map5.json", testing_support::OneFight(10));
    testing_support::GameFixture game(overlay.path());
    // Level 5 is won twice because the end panel has two ways out: Replay is tried after the first
    // win and Home after the second. The dumps follow Next, Replay and Home in that order.
    const auto states = game.Script(
        R"([{"cmd":"set","key":"Level","int":5},
        {"cmd":"load_level","level":5},{"cmd":"frames","n":1},{"cmd":"tap","node":1},
        {"cmd":"settle","timeout":10},{"cmd":"wait","seconds":2.5},)" +
        Press("PanelWin.OnClick_Next") + R"(,{"cmd":"frames","n":2},{"cmd":"dump"},)" +
        Press("PanelEnd.Replay") + R"(,{"cmd":"frames","n":2},{"cmd":"dump"},)" + R"(
        {"cmd":"load_level","level":5},{"cmd":"frames","n":1},{"cmd":"tap","node":1},
        {"cmd":"settle","timeout":10},{"cmd":"wait","seconds":2.5},)" +
        Press("PanelWin.OnClick_Next") + R"(,{"cmd":"frames","n":2},)" +
        Press("PanelEnd.OnClick_HomeUI") + R"(,{"cmd":"frames","n":2},{"cmd":"dump"}])");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(Shows(states[0], "PanelEnd"));
    // Next after the last level must leave the selection at 5 instead of raising it to 6.
    EXPECT_EQ(states[0]["IDLevelSelect"], 5) << "no level past the catalogue is being played";
    EXPECT_EQ(states[1]["scene"], "GamePlayScene");
    EXPECT_EQ(states[1]["currentLevel"], 5);
    EXPECT_FALSE(Shows(states[1], "PanelEnd"));
    EXPECT_EQ(states[2]["scene"], "HomeUI_Scene");
}

// The parameter is the language's name as the `language` command takes it, and it also ends the
// file names, as in end_Arabic.png.
class Screens : public testing::TestWithParam<const char*> {
protected:
    std::string Shot(const std::string& screen) const {
        const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
        std::filesystem::create_directories(folder);
        return (folder / (screen + "_" + GetParam() + ".png")).string();
    }
    static std::string Screenshot(const std::string& file) {
        return R"({"cmd":"screenshot","file":")" + file + R"("})";
    }
};

TEST_P(Screens, TheLevelSelectComingSoonAndEndScreensFitTheirLabels) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, kShippedLevels);
    // One game passes through all the screens and the language is switched once, near the start,
    // so the order of the scripts matters.
    testing_support::GameFixture game(overlay.path());
    const std::string language = GetParam();
    // With 15 unlocked the screen opens on levels 13 to 24, so one picture holds all three looks:
    // 13 and 14 played, 15 unlocked and the rest locked.
    game.Script(R"([{"cmd":"set","key":"isFirstGamePlay","int":1},{"cmd":"set","key":"Level",
        "int":15},{"cmd":"start"},{"cmd":"wait","seconds":4},{"cmd":"language","name":")" +
                language + R"("},)" + Screenshot(Shot("home")) + "," +
                Press("PanelHomeUI.OnClick_SelectLV") + R"(,{"cmd":"wait","seconds":0.5},)" +
                Screenshot(Shot("level_select")) + "]");
    EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{}) << "home";
    // The stored level changes while the select screen is open, so the script goes home and opens
    // it again. Level 22 is past the catalogue and on the page that 21 opens, as (22 - 1) / 12 =
    // 1, so no page needs turning.
    game.Script(R"([{"cmd":"set","key":"Level","int":21},)" +
                Press("PanelSelectLV.OnClick_BackHome") + R"(,{"cmd":"wait","seconds":0.5},)" +
                Press("PanelHomeUI.OnClick_SelectLV") + R"(,{"cmd":"wait","seconds":0.5},)" +
                Level(22) + R"(,{"cmd":"wait","seconds":0.5},)" + Screenshot(Shot("coming_soon")) +
                "]");
    EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{}) << "coming soon";
    game.Script(R"([{"cmd":"load_level","level":20},{"cmd":"frames","n":1}])");
    // Shown directly instead of by winning level 20. The level has to be loaded first, since the
    // panel is reached through the play scene's canvas, and the wait below lets it settle before
    // the picture.
    ControlCanvas::instance->panelEnd->Show();
    game.Script(R"([{"cmd":"wait","seconds":0.5},)" + Screenshot(Shot("end")) + "]");
    EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{}) << "the end";
}

// No name generator is given, so GoogleTest numbers these instances 0 to 2 in the order listed;
// the language shows in the screenshot's name.
INSTANTIATE_TEST_SUITE_P(EnglishArabicJapanese, Screens,
                         testing::Values("English", "Arabic", "Japanese"));

}  // namespace
