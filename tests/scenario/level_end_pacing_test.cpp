// The canvas's pacing at level ends: the rate prompt and the cross-promotion panel come at the
// configured level and then every few level ends, as the remote settings say.

#include <gtest/gtest.h>

#include <vector>

#include "flow/control_canvas.h"
#include "menus/panel_rate.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "services/panel_push.h"
#include "services/remote_config.h"
#include "services/tesk_push_more_games.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

class LevelEndPacing : public testing::Test {
protected:
    LevelEndPacing() {
        testing_support::WriteLevels(overlay_, 1);
        game_.emplace(overlay_.path());
        game_->Script(R"([{"cmd":"load_level","level":1}])");
        Tesk_PushMoreGames::current->packagePush = "com.example.other";
    }
    static ControlCanvas& Canvas() { return *ControlCanvas::instance; }
    static DataRemote& Settings() { return RemoteConfig::instance->data; }

    /// Ends levels `from` … `to` in turn and returns those at whose end `panel` opened.
    template <class Panel>
    std::vector<int> EndLevels(int from, int to, void (ControlCanvas::*check)(), Panel& panel) {
        std::vector<int> shown;
        for (int level = from; level <= to; ++level) {
            CustomPlayerPrefs::SetInt("currentLevel", level);
            (Canvas().*check)();
            if (panel.isShow) shown.push_back(level);
            panel.Hide();
        }
        return shown;
    }

    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(LevelEndPacing, TheRatePromptComesAtItsLevelThenEveryThirdEndUntilThePlayerRates) {
    Settings().Rate_levelStartShow = 5;
    Settings().Rate_indexShow = 3;
    PanelRate& rate = *Canvas().panelRate;
    EXPECT_EQ(EndLevels(1, 11, &ControlCanvas::CheckRate, rate), (std::vector<int>{5, 8, 11}));
    VariableSystem::SetIsRate(true);
    EXPECT_TRUE(EndLevels(12, 20, &ControlCanvas::CheckRate, rate).empty());
}

TEST_F(LevelEndPacing, ThePromotionIsPacedTheSameWayAndSkipsAnInstalledGame) {
    Settings().Push_levelStartShow = 2;
    Settings().Push_indexShow = 2;
    PanelPush& push = *Canvas().panelPush;
    EXPECT_EQ(EndLevels(1, 6, &ControlCanvas::CheckPush, push), (std::vector<int>{2, 4, 6}));
    CustomPlayerPrefs::SetInt(Tesk_PushMoreGames::current->keySaveGame + "com.example.other", 1);
    EXPECT_TRUE(EndLevels(7, 12, &ControlCanvas::CheckPush, push).empty());
}

TEST_F(LevelEndPacing, TheRatePromptTakesThePromotionsTurnWithoutCountingIt) {
    Settings().Push_levelStartShow = 1;
    Settings().Push_indexShow = 2;
    CustomPlayerPrefs::SetInt("currentLevel", 1);
    Canvas().CheckPush();  // the first promotion: the count starts again at 0
    Canvas().panelPush->Hide();
    Canvas().CheckPush();  // one level end counted
    Canvas().panelRate->Show();
    Canvas().CheckPush();  // the promotion's turn, which the rate prompt keeps
    EXPECT_FALSE(Canvas().panelPush->isShow);
    EXPECT_EQ(VariableSystem::CountMatchShowPush(), 1);
}

}  // namespace
