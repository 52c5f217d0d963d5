// The tutorial overlay's buttons and the tutorial picture's fit to the view.

#include <gtest/gtest.h>

#include "board/tutorial_panel.h"
#include "menus/panel_tutorial.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"

namespace {

using namespace Zenthar;

TEST(TutorialPieces, AnOverlayHidesTheHomeHintAndReplayButtonsWhileShown) {
    testing_support::EngineFixture fixture;
    const auto button = [](const char* name) {
        return platform::GameObject::Create(name)->AddComponent<platform::Button>();
    };
    auto* panel = platform::GameObject::Create("panel")->AddComponent<PanelTutorial>();
    panel->btnBackHome = button("home");
    panel->btnHint = button("hint");
    panel->btnReplay = button("replay");
    const auto buttonsShown = [&] {
        return panel->btnBackHome->gameObject().activeSelf() +
               panel->btnHint->gameObject().activeSelf() +
               panel->btnReplay->gameObject().activeSelf();
    };

    panel->Show();
    EXPECT_TRUE(panel->isShow);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(buttonsShown(), 0);
    panel->Hide();
    EXPECT_FALSE(panel->isShow);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(buttonsShown(), 3);
}

TEST(TutorialPieces, APictureCoversTheViewOfItsCamera) {
    // A 16:9 screen, a view 10 units tall, a sprite of 10 × 10 units.
    const platform::Vector2 scale = TutorialPanel::CoverScale({10, 10}, 5, 16, 9);
    EXPECT_NEAR(scale.x, 1.78, 0.005);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    // The game's own portrait screen and a picture drawn at half the view's size.
    const platform::Vector2 portrait = TutorialPanel::CoverScale({2.8125f, 5}, 5, 540, 960);
    EXPECT_FLOAT_EQ(portrait.x, 2);
    EXPECT_FLOAT_EQ(portrait.y, 2);
}

}  // namespace
