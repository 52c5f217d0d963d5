// The canvas's pacing at the end of every level: when the rate prompt and the cross-promotion
// panel are offered, by the remote settings.
#include "flow/control_canvas.h"
#include "flow/custom_player_prefs.h"
#include "flow/variable_system.h"
#include "menus/panel_rate.h"
#include "services/panel_push.h"
#include "services/remote_config.h"
#include "services/tesk_push_more_games.h"

namespace Zenthar {
namespace {

/// The remote settings as the play scene holds them, or their defaults without one.
DataRemote Settings() {
    const RemoteConfig* config = RemoteConfig::instance.get();
    return config ? config->data : DataRemote{};
}

int CurrentLevel() {
    return CustomPlayerPrefs::GetInt("currentLevel");
}

}  // namespace

void ControlCanvas::CheckRate() {
    if (VariableSystem::IsRate()) return;
    const DataRemote settings = Settings();
    if (VariableSystem::IsShowRateFirst()) {
        const int count = VariableSystem::CountMatchShowRate() + 1;
        VariableSystem::SetCountMatchShowRate(count);
        if (count < settings.Rate_indexShow) return;
    } else {
        if (CurrentLevel() != settings.Rate_levelStartShow) return;
        VariableSystem::SetIsShowRateFirst(true);
    }
    VariableSystem::SetCountMatchShowRate(0);
    if (PanelRate* rate = panelRate.get()) rate->Show();
}

bool ControlCanvas::RateShowing() const {
    const PanelRate* rate = panelRate.get();
    return rate && rate->isShow;
}

void ControlCanvas::CheckPush() {
    const DataRemote settings = Settings();
    if (RateShowing() && settings.Push_indexShow == VariableSystem::CountMatchShowPush() + 1)
        return;
    if (const Tesk_PushMoreGames* more = Tesk_PushMoreGames::current.get();
        more && more->CheckDownloadedGame())
        return;
    if (VariableSystem::IsShowPushFirst()) {
        const int count = VariableSystem::CountMatchShowPush() + 1;
        VariableSystem::SetCountMatchShowPush(count);
        if (count < settings.Push_indexShow) return;
    } else {
        if (CurrentLevel() != settings.Push_levelStartShow) return;
        VariableSystem::SetIsShowPushFirst(true);
    }
    VariableSystem::SetCountMatchShowPush(0);
    if (PanelPush* push = panelPush.get()) push->Show();
}

}  // namespace Zenthar
