/*
 * Runs the play scene's banners, end screens and fight panels. A dead end or a win reaches its
 * screen through a delayed call; the end screen then hides the health bars, puts up the backdrop
 * and lets the rate prompt and the promotion take their turns. Panels are held by references that
 * may be empty, and an empty one is skipped. Replay and home both leave by loading a scene.
 */
#include "flow/control_canvas.h"

#include "encounters/panel_blood_bar.h"
#include "encounters/panel_fight.h"
#include "flow/panel_lose.h"
#include "flow/panel_win.h"
#include "localization/localization_manager.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/scene_manager.h"
#include "platform/text/case_mapping.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kDeadEndBannerSeconds = 2;
constexpr float kDeadEndLossSeconds = 3;
constexpr float kRefusedBannerSeconds = 1.5f;
constexpr float kWinScreenSeconds = 1.5f;

/// The localized text of `key` in capitals, as the banner shows it.
std::string BannerText(Key key) {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    // Without a localization manager the banner appears with no text.
    if (!localization) return "";
    return platform::UpperCase(localization->GetLocalizedValue(key),
                               LocalizationManager::CurrentLocale());
}

}  // namespace

platform::Ref<ControlCanvas> ControlCanvas::instance;

void ControlCanvas::Awake() {
    platform::RegisterWhenEmpty(instance, this);
    // Code that knows only the PlayScreen interface, such as the statue, reaches the canvas
    // through this. It is set from instance rather than this, so both references name the same
    // canvas.
    PlayScreen::current = instance;
}

void ControlCanvas::ShowImgNoMoveLeft() {
    if (imgNoMoveLeft) imgNoMoveLeft->gameObject().SetActive(true);
    if (txtWaring) txtWaring->SetText(BannerText(Key::NoWay));
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerLose();
    // The banner goes at 2 s and the lose screen comes at 3 s, which leaves the board in plain
    // view for a second.
    Invoke("DisEnablee", kDeadEndBannerSeconds, [this] { DisEnablee(); });
    Invoke("ShowPanelLose", kDeadEndLossSeconds, [this] { ShowPanelLose(); });
}

void ControlCanvas::CanNotMoveToLocate() {
    if (imgNoMoveLeft) imgNoMoveLeft->gameObject().SetActive(true);
    if (txtWaring) txtWaring->SetText(BannerText(Key::CanMove));
    Invoke("DisEnablee", kRefusedBannerSeconds, [this] { DisEnablee(); });
}

void ControlCanvas::DisEnablee() {
    if (imgNoMoveLeft) imgNoMoveLeft->gameObject().SetActive(false);
    if (txtWaring) txtWaring->SetText("");
}

void ControlCanvas::ShowPanelWin() {
    Invoke("_ShowPanelWin", kWinScreenSeconds, [this] { _ShowPanelWin(); });
}

void ControlCanvas::_ShowPanelWin() {
    // The rate check has to run before the promotion's: CheckPush asks whether the rate prompt is
    // showing and may then give up its own turn.
    CheckRate();
    CheckPush();
    HideBloodBars();
    ShowBackdrop(0);
    if (PanelWin* win = panelWin.get()) win->Show();
}

void ControlCanvas::ShowPanelLose() {
    // Returning this early also skips both checks below, so such a loss doesn't count towards
    // either offer.
    if (!imgCanvas) return;
    HideBloodBars();
    ShowBackdrop(1);
    platform::Log::Info("lose");
    CheckRate();
    CheckPush();
    if (PanelLose* lose = panelLose.get()) lose->Show();
}

void ControlCanvas::ShowPanelBoodBar() {
    if (PanelBloodBar* bars = panelBoodBar.get()) bars->Show();
}

void ControlCanvas::ShowPanelFight() {
    if (PanelFight* panel = panelFight.get()) panel->ShowPanel_PlayerBlow();
}

void ControlCanvas::ShowPanelFight(MonkeyAction_NormalMode& monkey, BossAction_NomalMode* boss) {
    if (PanelFight* panel = panelFight.get()) panel->ShowPanel_BossFightMonkey(monkey, boss);
}

void ControlCanvas::ShowPanelFight(StatueProperties& statue, BossAction_NomalMode* boss) {
    if (PanelFight* panel = panelFight.get()) panel->ShowPanel_BossFightStatueGohan(statue, boss);
}

void ControlCanvas::HideBloodBars() {
    // A level can end without a duel, so bars that aren't up are left alone.
    if (PanelBloodBar* bars = panelBoodBar.get(); bars && bars->isShow) bars->Hide();
}

void ControlCanvas::OnClick_Reset() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButtonExit();
    // Using the active scene's own name replays whichever scene holds the canvas.
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

void ControlCanvas::OnClick_HomeUI() {
    // A burning hazard loops on the effects player, which outlives the scene.
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) {
        sound->Fire(false);
        sound->ClickButtonExit();
    }
    platform::SceneManager::LoadScene("HomeUI_Scene");
}

void ControlCanvas::ShowBackdrop(size_t picture) {
    if (imgCanvas) {
        // The array has two entries, so picture must be 0 or 1.
        imgCanvas->sprite = sprCanvas[picture];
        imgCanvas->gameObject().SetActive(true);
    }
    // The hint button is hidden even when there is no backdrop image.
    if (btnHint) btnHint->gameObject().SetActive(false);
}

}  // namespace Zenthar
