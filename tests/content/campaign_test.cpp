// The shipped campaign as a new player meets it: from the first launch straight into level 1,
// each level won along its hint and left by the win screen's next button, through level 12.
// The dialogs a level end opens on the way (the rate prompt, the weapon gift) are closed as a
// player would close them.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "board/board_data.h"
#include "driver/button_finder.h"
#include "flow/control_canvas.h"
#include "flow/panel_weapon_gift.h"
#include "flow/panel_win.h"
#include "menus/panel_rate.h"
#include "progress/levels.h"
#include "support/game_fixture.h"
#include "support/screen_panels.h"

namespace {

using namespace Zenthar;

class Campaign : public testing::Test {
protected:
    nlohmann::json Run(const std::string& commands) {
        const auto states = game_.Script("[" + commands + "]");
        return states.empty() ? nlohmann::json() : states.back();
    }
    /// Closes what covers the win screen and returns once nothing does.
    void CloseLevelEndDialogs() {
        ControlCanvas& canvas = *ControlCanvas::instance;
        if (canvas.panelRate->isShow)
            Run(R"({"cmd":"press","button":"PanelRate.OnClick_Exit"},{"cmd":"wait","seconds":1})");
        if (canvas.panelWin->panelWeaponGift->isShow)
            Run(R"({"cmd":"press","button":"PanelWeaponGift.DontGetWeapon"})");
    }
    /// Plays the current level along its board's hint and returns the state on the win screen.
    nlohmann::json WinAlongTheHint(int level) {
        Run(R"({"cmd":"wait","seconds":0.5})");
        // A card that catches taps is closed; the first level's lets them through to the board.
        if (std::holds_alternative<PressableButton>(FindPressable("PanelTutorial.Hide")))
            Run(R"({"cmd":"press","button":"PanelTutorial.Hide"})");
        for (int node : LoadBoard(BoardPath(level)).hint)
            Run(R"({"cmd":"tap","node":)" + std::to_string(node) +
                R"(},{"cmd":"settle","timeout":30})");
        return Run(R"({"cmd":"wait","seconds":4},{"cmd":"dump"})");
    }
    testing_support::GameFixture game_;
};

TEST_F(Campaign, ANewPlayerWinsEveryLevelInTurnFromTheFirstLaunch) {
    Run(R"({"cmd":"start"},{"cmd":"wait","seconds":4})");
    int coins = 0;
    for (int level = 1; level <= Levels::Count(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const nlohmann::json won = WinAlongTheHint(level);
        ASSERT_EQ(won["currentLevel"], level);
        ASSERT_EQ(testing_support::OpenedPanels(won)[0], "PanelWin");
        coins += Levels::GetRewardCoin(level - 1);
        EXPECT_EQ(won["Level"], level + 1);
        EXPECT_EQ(won["Coins"], coins);
        if (level == Levels::Count()) break;
        CloseLevelEndDialogs();
        Run(R"({"cmd":"press","button":"PanelWin.OnClick_Next","timeout":5},{"cmd":"frames","n":2})");
    }
}

}  // namespace
