// The canvas's pacing at the end of every level: when the rate prompt and the cross-promotion
// panel are offered, by the remote settings (the scene's copy, and for the promotion's first
// level the live configuration).
#include <cstdint>

#include "flow/control_canvas.h"
#include "menus/panel_rate.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "services/panel_push.h"
#include "services/remote_config.h"
#include "services/tesk_push_more_games.h"
#include "telemetry/remote_config_data.h"

namespace Zenthar {
namespace {

/// The remote settings as the play scene holds them, or their defaults without one.
DataRemote Settings() {
    const RemoteConfig* config = RemoteConfig::instance.get();
    return config ? config->data : DataRemote{};
}

/// The stored marks of one paced offer: whether it has come once, and the level ends since.
struct Pacing {
    bool (*shownFirst)();
    void (*setShownFirst)(bool);
    int32_t (*count)();
    void (*setCount)(int32_t);
};

constexpr Pacing kRatePacing{&VariableSystem::IsShowRateFirst, &VariableSystem::SetIsShowRateFirst,
                             &VariableSystem::CountMatchShowRate,
                             &VariableSystem::SetCountMatchShowRate};
constexpr Pacing kPushPacing{&VariableSystem::IsShowPushFirst, &VariableSystem::SetIsShowPushFirst,
                             &VariableSystem::CountMatchShowPush,
                             &VariableSystem::SetCountMatchShowPush};

/// Counts this level end and answers whether the offer's turn has come: first at the end of
/// level `levelStartShow`, then at every `indexShow`-th level end after the last turn.
bool TurnComes(const Pacing& pacing, int32_t levelStartShow, int32_t indexShow) {
    if (pacing.shownFirst()) {
        const int32_t count = pacing.count() + 1;
        pacing.setCount(count);
        if (count < indexShow) return false;
    } else {
        if (CustomPlayerPrefs::GetInt("currentLevel") != levelStartShow) return false;
        pacing.setShownFirst(true);
    }
    pacing.setCount(0);
    return true;
}

}  // namespace

void ControlCanvas::CheckRate() {
    if (VariableSystem::IsRate()) return;
    const DataRemote settings = Settings();
    if (!TurnComes(kRatePacing, settings.Rate_levelStartShow, settings.Rate_indexShow)) return;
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
    // The first level is the live configuration's: the scene's copy keeps its own values until
    // an answer arrives while the scene stands, which a play scene seldom sees.
    const int32_t levelStartShow = RemoteConfigManager::Config().data.Push_levelStartShow;
    if (!TurnComes(kPushPacing, levelStartShow, settings.Push_indexShow)) return;
    if (PanelPush* push = panelPush.get()) push->Show();
}

}  // namespace Zenthar
