// The tutorial panels of the levels that teach a rule and the first level's picture behind the
// board; on the shipped boards, where each card stands and what it says.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "board/tutorial_panel.h"
#include "flow/control_canvas.h"
#include "flow/control_panel_tutorial.h"
#include "menus/panel_tutorial.h"
#include "platform/clients/banner_strip.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/board_boxes.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

// 0 — 1 — 2 in a line; node 1 stands at the middle of the screen, where a full-screen
// button's centre is.
constexpr const char* kBoard = R"({"typeMap":"VoDai",
    "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]},{"id":2,"pos":[0,3]}],
    "lanes":[{"nodes":[0,1]},{"nodes":[1,2]}],"hint":[1,2],
    "hero":{"node":0,"power":10,"speed":4},
    "encounters":[{"kind":"Abo","node":1,"power":1},{"kind":"Abo","node":2,"power":1}]})";

class TutorialPanels : public testing::Test {
protected:
    // All 25 levels are written first, then maps 1 and 2 are replaced by the line board above, so
    // later levels keep what WriteLevels gave them.
    TutorialPanels() {
        testing_support::WriteLevels(overlay_, 25);  // every mission KillAllEnemy
        for (int level : {1, 2})
            overlay_.Write("Maps/Map" + std::to_string(level) + ".json", kBoard);
    }
    // Starts a new game on every call and returns one state for each dump. The script is a bare
    // list of commands, without brackets, because it is spliced in after the two that load the
    // level. To go on in the same game, call game_->Script instead.
    std::vector<nlohmann::json> Play(int level, const std::string& script) {
        game_.emplace(overlay_.path());
        return game_->Script(R"([{"cmd":"load_level","level":)" + std::to_string(level) +
                             R"(},{"cmd":"frames","n":1},)" + script + "]");
    }
    static bool Shows(const nlohmann::json& state, const std::string& panel) {
        const auto& panels = state.at("panels");
        return std::find(panels.begin(), panels.end(), panel) != panels.end();
    }
    /// How many of the canvas's home and replay buttons are active.
    static int CornerButtonsShown() {
        // Adds two booleans, so the result is 0, 1 or 2. Both buttons must exist under the canvas,
        // since the found transforms are used without a check.
        const platform::Transform& canvas = ControlCanvas::instance->transform();
        return canvas.Find("ControlCanvas.OnClick_HomeUI")->gameObject().activeSelf() +
               canvas.Find("ControlCanvas.OnClick_Reset")->gameObject().activeSelf();
    }

    // Declared before the game so that it is destroyed after it: the folder is still there while
    // the game shuts down.
    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(TutorialPanels, OnLevelOneTheFirstTapWalksUnderThePanelWhichStaysForTheLevel) {
    const auto states = Play(1, R"({"cmd":"tap","node":1},{"cmd":"dump"},
        {"cmd":"settle","timeout":10},{"cmd":"dump"})");
    ASSERT_EQ(states.size(), 2u);
    // The first dump comes right after the tap, while the hero is still on the way; the second
    // waits until the board has settled.
    EXPECT_TRUE(states[0]["hero"]["moving"]) << "the tap at the panel's middle reached the node";
    EXPECT_TRUE(Shows(states[0], "PanelTutorial"));
    // The hero's 10 plus the enemy's 1. The enemy on node 2 is untouched, or the sum would be 12.
    EXPECT_EQ(states[1]["hero"]["power"], 11) << "the enemy there is beaten";
    EXPECT_TRUE(Shows(states[1], "PanelTutorial"));
    EXPECT_EQ(CornerButtonsShown(), 0) << "home and replay stay hidden for the level";
}

TEST_F(TutorialPanels, OnLevelTwoTheFirstClickAtANodeOnlyClosesThePanel) {
    const auto shown = Play(2, R"({"cmd":"dump"})");
    EXPECT_TRUE(Shows(shown.at(0), "PanelTutorial"));
    EXPECT_EQ(CornerButtonsShown(), 0);

    // Takes the node's place on the screen from the dump and clicks there. A click by coordinates
    // meets whatever lies on top, which is the point of this test.
    const auto node = shown[0]["board"]["nodes"][1]["screen"];
    const std::string click =
        R"({"cmd":"click","x":)" + node[0].dump() + R"(,"y":)" + node[1].dump() + "}";
    const auto held = game_->Script("[" + click + R"(,{"cmd":"dump"}])");
    EXPECT_TRUE(Shows(held.at(0), "PanelTutorial"))
        << "a click in the card's first moments, meant for the screen before, leaves it open";
    // The same click is sent twice in the same game: after half a second the first one closes the
    // card, and the second finds the board uncovered. The dump after each keeps the two effects
    // apart.
    const auto closed = game_->Script(R"([{"cmd":"wait","seconds":0.5},)" + click +
                                      R"(,{"cmd":"dump"},)" + click + R"(,{"cmd":"dump"}])");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_FALSE(Shows(closed[0], "PanelTutorial"));
    // The closing click must be used up by the panel; if it also reached the board, the hero would
    // already be walking to node 1.
    EXPECT_FALSE(closed[0]["hero"]["moving"]);
    EXPECT_EQ(closed[0]["hero"]["node"], 0);
    EXPECT_EQ(CornerButtonsShown(), 2) << "the buttons come back with the panel closed";
    EXPECT_TRUE(closed[1]["hero"]["moving"]) << "the next click walks";
}

TEST_F(TutorialPanels, TheLevelsThatTeachARuleShowTheirPanelUntilItsButtonClosesIt) {
    // Pointers to members let the table be built before any game exists; each row is resolved
    // against the instance of the game that Play has just started. A null pointer stands for a
    // level that must show no panel.
    const struct {
        int level;
        platform::Ref<PanelTutorial> ControlPanelTutorial::*panel;
    } cases[] = {
        {3, &ControlPanelTutorial::panelTutMap3},
        {6, &ControlPanelTutorial::panelTutMap6},
        {12, &ControlPanelTutorial::panelTutMap12},
        {4, nullptr},
        {25, nullptr},  // its panel is absent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto states = Play(c.level, R"({"cmd":"dump"})");
        EXPECT_FALSE(Shows(states.at(0), "TutorialPanel")) << "the picture is the first level's";
        if (!c.panel) {
            EXPECT_FALSE(Shows(states[0], "PanelTutorial"));
            EXPECT_EQ(CornerButtonsShown(), 2);
            continue;
        }
        // The dump lists panels by a name that these cards share, so this field tells whether the
        // right one of them is open.
        EXPECT_TRUE((ControlPanelTutorial::instance.get()->*c.panel)->isShow);
        EXPECT_TRUE(Shows(states[0], "PanelTutorial"));
        EXPECT_EQ(CornerButtonsShown(), 0);
        // Goes on in the game that Play started, so the buttons counted below belong to the panel
        // just closed.
        const auto closed = game_->Script(
            R"([{"cmd":"press","button":"PanelTutorial.Hide","timeout":1},{"cmd":"dump"}])");
        EXPECT_FALSE(Shows(closed.at(0), "PanelTutorial"));
        EXPECT_EQ(CornerButtonsShown(), 2);
    }
}

TEST_F(TutorialPanels, TheFirstLevelsPictureCoversTheViewBehindTheBoard) {
    const auto states = Play(1, R"({"cmd":"dump"})");
    EXPECT_TRUE(Shows(states.at(0), "TutorialPanel"));
    const TutorialPanel* picture = TutorialPanel::instance.get();
    ASSERT_NE(picture, nullptr);
    // Compares the sprite itself, so another picture of the same size would not pass.
    ASSERT_EQ(picture->imgPanel->sprite, picture->panelTutLV1);
    const platform::Vector2 drawn = picture->imgPanel->WorldSize();
    // A view 10 units high on a 9:16 screen is 10 × 9 / 16 = 5.625 units wide.
    EXPECT_NEAR(drawn.x, 5.625, 1e-4) << "the view's width on the 9:16 screen";
    EXPECT_NEAR(drawn.y, 10, 1e-4);
}

/// The screen rect of the child `name` of `parent`, or an empty one.
platform::RectTransform::Area AreaOf(const platform::Transform& parent, const std::string& name) {
    // A missing child and a child without a RectTransform both end in the empty area.
    const platform::Transform* child = parent.Find(name);
    const auto* rect =
        child ? child->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->ScreenArea() : platform::RectTransform::Area{};
}

/// The board parts the area covers, named.
std::vector<std::string> Covered(const platform::RectTransform::Area& area) {
    std::vector<std::string> covered;
    // Collects the names and not a mere yes or no, so that a failure can print which parts of the
    // board lie under the card.
    for (const auto& box : testing_support::BoardBoxes())
        if (box.rect.Overlaps({area.min, area.size})) covered.push_back(box.what);
    return covered;
}

TEST(TutorialCards, StandClearOfTheirBoardsAndSayWhenATapClosesThem) {
    // The pictures go to the artifact folder and not to a temporary one, so they remain for people
    // to look at after the run.
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "tutorial_cards";
    std::filesystem::create_directories(folder);
    const struct {
        int level;
        platform::Ref<PanelTutorial> ControlPanelTutorial::*panel;
        bool waitsForTap;
        bool roomOnTheBoard;  ///< level 12's board leaves none: its card stands in the middle
    } cases[] = {
        {1, &ControlPanelTutorial::panelTutMap1, false, true},
        {2, &ControlPanelTutorial::panelTutMap1, true, true},
        {3, &ControlPanelTutorial::panelTutMap3, true, true},
        {6, &ControlPanelTutorial::panelTutMap6, true, true},
        {12, &ControlPanelTutorial::panelTutMap12, true, false},
    };
    const std::vector<std::string> nothing;
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Created without an overlay, so the boards are the shipped ones; a fresh game for each
        // level keeps one card from lingering into the next.
        testing_support::GameFixture game;
        const std::string shot = (folder / ("level_" + std::to_string(c.level) + ".png")).string();
        // Three frames run before the picture is taken and the areas are measured, both on the
        // same state.
        game.Script(R"([{"cmd":"load_level","level":)" + std::to_string(c.level) +
                    R"(},{"cmd":"frames","n":3},{"cmd":"screenshot","file":")" + shot + R"("}])");
        const PanelTutorial* panel = (ControlPanelTutorial::instance.get()->*c.panel).get();
        ASSERT_TRUE(panel && panel->isShow);
        const platform::Transform& card = *panel->transform().Find("Card");
        const platform::RectTransform::Area picture = AreaOf(panel->transform(), "Card");
        // The caption is looked up under the card and not under the panel, as it is the card's
        // child.
        const platform::RectTransform::Area caption = AreaOf(card, "TapToContinue");
        // The 540-pixel screen shows the 1080-unit canvas at half size.
        const platform::Vector2 screen{540, 960 - platform::BannerStrip::kHeight / 2};
        // The two areas are checked apart, because a caption may reach beyond the card it belongs
        // to.
        for (const auto& area : {picture, caption}) {
            EXPECT_GE(std::min(area.min.x, area.min.y), 0);
            EXPECT_LE(area.min.x + area.size.x, screen.x);
            EXPECT_LE(area.min.y + area.size.y, screen.y) << "above the bottom banner strip";
            // For level 12 the first half is already true, so overlaps are accepted there; the
            // edges of the screen and the banner strip still count.
            EXPECT_TRUE(!c.roomOnTheBoard || Covered(area) == nothing)
                << testing::PrintToString(Covered(area));
        }
        // On level 1 the hint must be hidden, since the first tap there walks the hero and leaves
        // the panel open.
        ASSERT_EQ(panel->tapToContinue->activeSelf(), c.waitsForTap);
        const auto* words = panel->tapToContinue->transform().Find("Text");
        if (c.waitsForTap) {
            EXPECT_EQ(words->gameObject().GetComponent<platform::Text>()->text(),
                      "Tap to continue");
        }
    }
}

}  // namespace
