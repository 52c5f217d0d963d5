// The canvas's pacing at level ends: the rate prompt and the cross-promotion panel come at the
// configured level and then every few level ends, as the remote settings say; the promotion's
// first level is the one the server last sent, even in a play scene built after it arrived.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/control_canvas.h"
#include "menus/panel_rate.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "services/panel_push.h"
#include "services/remote_config.h"
#include "services/tesk_push_more_games.h"
#include "support/collector.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/service_config.h"
#include "support/temp_dir.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/service_settings.h"

namespace {

using namespace Zenthar;

ControlCanvas& Canvas() {
    return *ControlCanvas::instance;
}

/// The play scene's copy of the remote settings.
DataRemote& Settings() {
    return RemoteConfig::instance->data;
}

/// The live configuration's first level of the promotion, as an answer would set it.
void SetPushLevelStartShow(int32_t level) {
    RemoteConfigData config = RemoteConfigManager::Config();
    config.data.Push_levelStartShow = level;
    RemoteConfigManager::SetConfig(config);
}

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

/// Level 1 of a one-level catalogue, after `before` (script commands, each followed by a comma).
class LevelEndPacing : public testing::Test {
protected:
    void Open(const std::string& before = "") {
        testing_support::WriteLevels(overlay_, 1);
        game_.emplace(overlay_.path());
        game_->Script("[" + before + R"({"cmd":"load_level","level":1}])");
        Tesk_PushMoreGames::current->packagePush = "com.example.other";
    }

    testing_support::TempDir overlay_;
    std::optional<testing_support::GameFixture> game_;
};

TEST_F(LevelEndPacing, TheRatePromptComesAtItsLevelThenEveryThirdEndUntilThePlayerRates) {
    Open();
    Settings().Rate_levelStartShow = 5;
    Settings().Rate_indexShow = 3;
    PanelRate& rate = *Canvas().panelRate;
    EXPECT_EQ(EndLevels(1, 11, &ControlCanvas::CheckRate, rate), (std::vector<int>{5, 8, 11}));
    VariableSystem::SetIsRate(true);
    EXPECT_TRUE(EndLevels(12, 20, &ControlCanvas::CheckRate, rate).empty());
}

TEST_F(LevelEndPacing, ThePromotionIsPacedTheSameWayAndSkipsAnInstalledGame) {
    Open();
    SetPushLevelStartShow(2);
    Settings().Push_indexShow = 2;
    PanelPush& push = *Canvas().panelPush;
    EXPECT_EQ(EndLevels(1, 6, &ControlCanvas::CheckPush, push), (std::vector<int>{2, 4, 6}));
    CustomPlayerPrefs::SetInt(Tesk_PushMoreGames::current->keySaveGame + "com.example.other", 1);
    EXPECT_TRUE(EndLevels(7, 12, &ControlCanvas::CheckPush, push).empty());
}

TEST_F(LevelEndPacing, TheRatePromptTakesThePromotionsTurnWithoutCountingIt) {
    Open();
    SetPushLevelStartShow(1);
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

TEST_F(LevelEndPacing, ThePromotionFirstComesAtTheLevelTheServerSent) {
    testing_support::Collector collector(
        {.remoteConfig = R"({"code":"200","msg":"ok","data":{"Push_levelStartShow":5}})"});
    VeloNetWork::ServiceSettings::Set(testing_support::SettingsFor(collector));
    // The answer arrives during the first level; the level built next keeps its own defaults.
    Open(R"({"cmd":"start"},{"cmd":"wait","seconds":1},{"cmd":"net_idle","timeout":10},)");
    VeloNetWork::ServiceSettings::Set({});
    ASSERT_EQ(RemoteConfigManager::Config().data.Push_levelStartShow, 5);
    ASSERT_EQ(Settings().Push_levelStartShow, DataRemote{}.Push_levelStartShow);
    PanelPush& push = *Canvas().panelPush;
    EXPECT_EQ(EndLevels(1, 8, &ControlCanvas::CheckPush, push), (std::vector<int>{5, 7}));
    game_.reset();  // before the collector stops
}

}  // namespace
