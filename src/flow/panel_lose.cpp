#include "flow/panel_lose.h"

#include "economy/save_coin.h"
#include "flow/end_screen.h"
#include "platform/animation_state.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/scene_manager.h"
#include "platform/skeleton_graphic.h"
#include "platform/text.h"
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
}

void PanelLose::Show() {
    if (txtLevel) txtLevel->SetText(EndScreen::LevelText(/*upper=*/false));
    EndScreen::ArmHero(Hero.get(), slotHand_L);
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerDie();
    EndScreen::ReportAndClearBoard(VeloNetWork::PassLevelStatus::Fail);
    if (Hero && Hero->animationState()) Hero->animationState()->SetAnimation(0, heroAnimLose, true);
    PanelBase::Show();
    Invoke("ShowReplay", kReplaySeconds, [this] {
        if (btnRePlay) btnRePlay->gameObject().SetActive(true);
    });
    if (Coin) Coin->InitCoin(0);
}

void PanelLose::OnClick_Reset() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    Hide();
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

}  // namespace Zenthar
