/*
 * Handles a lost level: Show reports the failure, clears the board, lays the hero down and brings
 * up the replay button after a second. The title is played from Start, so it runs once per panel
 * and not on each Show. The player leaves either by reloading the active scene or through the
 * canvas's skip after a reward video.
 */
#include "flow/panel_lose.h"

#include "economy/save_coin.h"
#include "flow/control_canvas.h"
#include "flow/end_screen.h"
#include "flow/no_net_work.h"
#include "localization/level_text.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/game_manager.h"
#include "services/tesk_interface.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

constexpr float kReplaySeconds = 1;

void HideButton(const platform::Ref<platform::Button>& button) {
    if (button) button->gameObject().SetActive(false);
}

}  // namespace

void PanelLose::Start() {
    HideButton(btnHint);
    HideButton(btnSkip);
    EndScreen::PlayTitle(titleLose.get(), titleAnim, titleIdle);
}

void PanelLose::Show() {
    if (txtLevel) txtLevel->SetText(LevelText());
    EndScreen::ArmHero(Hero.get(), slotHand_L);
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerDie();
    // The board is removed before the panel opens, while "currentLevel" still names the level that
    // was lost.
    EndScreen::ReportAndClearBoard(VeloNetWork::PassLevelStatus::Fail);
    if (Hero && Hero->animationState()) Hero->animationState()->SetAnimation(0, heroAnimLose, true);
    PanelBase::Show();
    // This class never hides the replay button, so the delay shows only if the scene has it
    // inactive beforehand.
    Invoke("ShowReplay", kReplaySeconds, [this] {
        if (btnRePlay) btnRePlay->gameObject().SetActive(true);
    });
    if (Coin) Coin->InitCoin(0);
}

void PanelLose::On_Click_Skip() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    if (NoNetWork::ShowIfUnreachable()) {
        platform::Log::Info("no internet");
        return;
    }
    platform::Log::Info("have internet");
    Tesk_Interface* services = Tesk_Interface::current.get();
    if (!services) return;
    // The reward can arrive well after the click, so the callback holds a Ref to the canvas and
    // looks it up again; if the canvas is gone by then, nothing is skipped.
    const platform::Ref<ControlCanvas> target(ControlCanvas::instance.get());
    services->ShowRewardAds(
        [target] {
            if (ControlCanvas* live = target.get()) live->Skip("EndGame_Skip");
        },
        "reward_Skip_", Game_Manager::GetLevel());
}

void PanelLose::OnClick_Reset() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    Hide();
    // "currentLevel" is left untouched, so the reloaded play scene builds the same level again.
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

}  // namespace Zenthar
