// The home screen's start: the coin counter counting up to the balance, the turning picture,
// and the play button starting the unlocked level.

#include <gtest/gtest.h>

#include "economy/save_coin.h"
#include "menus/panel_home_ui.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

TEST(HomeScreen, CountsTheCoinsUpTurnsItsPictureAndPlaysTheUnlockedLevel) {
    // Level 4 has no tutorial card, which would hide the home button.
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 4);
    testing_support::GameFixture game(overlay.path());
    game.Script(R"([{"cmd":"set","key":"Coins","int":1234},{"cmd":"set","key":"Level","int":4},
        {"cmd":"load_level","level":4},{"cmd":"press","button":"ControlCanvas.OnClick_HomeUI"},
        {"cmd":"frames","n":2}])");
    Zenthar::PanelHomeUI& home = *Zenthar::PanelHomeUI::instance;
    const float before = home.img->transform().localEulerAngles().z;
    game.Wait(2);
    EXPECT_EQ(home.Coin->Shown(), 1234);
    EXPECT_NEAR(home.img->transform().localEulerAngles().z - before, 2 * 99, 2);

    const auto states =
        game.Script(R"([{"cmd":"press","button":"PanelHomeUI.OnClick_Start"},{"cmd":"wait",
        "seconds":3},{"cmd":"dump"}])");
    EXPECT_EQ(states.at(0)["scene"], "GamePlayScene");
    EXPECT_EQ(states.at(0)["IDLevelSelect"], 4);
}

}  // namespace
