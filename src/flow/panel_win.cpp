/*
 * Runs a won level's screen: it reports the level, works out and pays the reward, starts the coin
 * shower, may schedule a weapon gift and keeps the hero cheering. The continue button depends on
 * two flags: ShowButton sets continueDue_ after two seconds, and from then on Update pops or hides
 * the button as other panels uncover or cover it. Two level numbers are in use, both counted from
 * 1: the selected level decides progress and reward, and the stored "currentLevel" goes into the
 * reports.
 */
#include "flow/panel_win.h"

#include <string>

#include "economy/save_coin.h"
#include "flow/end_screen.h"
#include "flow/game_play_controller.h"
#include "flow/no_net_work.h"
#include "flow/panel_add_coin.h"
#include "flow/panel_weapon_gift.h"
#include "localization/level_text.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/anim/tween.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_pick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/plus_text.h"
#include "presentation/random_anim.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "progress/weapons.h"
#include "services/tesk_interface.h"
#include "services/while_alive.h"
#include "sound/sound_music_manager.h"
#include "telemetry/log_manager.h"

namespace Zenthar {
namespace {

constexpr int kReplayReward = 10;
constexpr int kVideoReward = 100;
constexpr float kButtonSeconds = 2;
constexpr double kHeroLoopSeconds = 3;
constexpr double kWeaponGiftSeconds = 2;
/// The first completion that brings a weapon gift, and the step between later ones.
constexpr int kFirstWeaponGift = 5;
constexpr int kWeaponGiftStep = 10;

void ClickSound() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
}

}  // namespace

void PanelWin::Start() {
    EndScreen::PlayTitle(titleWin.get(), titleAnim, titleIdle);
}

void PanelWin::Show() {
    if (txtLevelCurrent) txtLevelCurrent->SetText(LevelText());
    EndScreen::ArmHero(Hero.get(), slotHand_L);
    EndScreen::ReportAndClearBoard(VeloNetWork::PassLevelStatus::Pass);
    PanelBase::Show();
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerSuccessMission();
    Levels::SetGameState(VariableSystem::IDLevelSelect() - 1, GameState::Playing);

    // The reward text and the balance must both be updated before the shower opens, since it takes
    // the reward from the text and subtracts it from the balance to find where to start counting.
    const int reward = PayReward();
    if (txtCoinGift) txtCoinGift->SetText(PlusText(reward));
    VeloNetWork::LogManager::LogResource(VeloNetWork::FlowType::source, "WinGame", "coin", reward,
                                         EndScreen::CurrentLevel());
    VariableSystem::AddCoins(reward);
    if (panelAddCoin) panelAddCoin->Show();
    // A count of 0 means the level was completed before, so a replay never leads to a weapon
    // offer.
    if (const int count = EndScreen::CountFirstCompletion()) OfferWeapon(count);

    continueDue_ = false;
    // The button starts hidden on each Show, and Update leaves it alone until continueDue_ is set.
    HideContinue();
    StartCoroutine(ShowButton(kButtonSeconds));
    PlayRandomWin();
    StartCoroutine(LoopAnim());
    if (txtRewardADS) txtRewardADS->SetText(PlusText(kVideoReward));
}

// Works out the reward and records progress, but leaves adding the coins to Show. A first win with
// level 4 selected marks entry 3 as played, sets the player's level to 5 and returns the catalogue
// reward; a later win returns 10 and changes nothing.
int PanelWin::PayReward() {
    const int index = VariableSystem::IDLevelSelect() - 1;
    if (Levels::GetLevelState(index) != LevelState::NotPlay) return kReplayReward;
    Levels::SetLevelState(index, LevelState::Played);
    Game_Manager::SetLevel(VariableSystem::IDLevelSelect() + 1);
    return Levels::GetRewardCoin(index);
}

void PanelWin::OfferWeapon(int countToGet) {
    const int owned = Weapons::WeaponUnlocked();
    // With every weapon owned, the gift panel's draw would never find one to offer.
    if (owned >= Weapons::Count()) return;
    platform::Log::Info(" WEAPON UNLOCK: {} ===== WeaponCount{}", owned, Weapons::Count());
    // Gifts fall due at counts 5, 10, 20, 30 and so on; 15 is no multiple of ten and brings none.
    const bool due = countToGet == kFirstWeaponGift ||
                     (countToGet > kFirstWeaponGift && countToGet % kWeaponGiftStep == 0);
    if (due) StartCoroutine(Wait());
}

platform::Coroutine PanelWin::Wait() {
    co_await platform::WaitForSeconds(kWeaponGiftSeconds);
    if (panelWeaponGift) panelWeaponGift->Show();
}

platform::Coroutine PanelWin::ShowButton(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    // Only the flag is set here, because a popup may be over the button at this moment; Update
    // waits until it is clear.
    continueDue_ = true;
}

void PanelWin::Update() {
    if (!continueDue_ || !btnContinue) return;
    const bool covered = ContinueCovered();
    // continueShown_ makes each change happen once: without it the pop animation and its click
    // sound would restart every frame.
    if (covered && continueShown_) HideContinue();
    if (!covered && !continueShown_) PopContinue();
}

bool PanelWin::ContinueCovered() const {
    const auto area = btnContinue->GetComponent<platform::RectTransform>()->ScreenArea();
    // The centre of the button stands for the whole of it, so a panel that overlaps just an edge
    // does not count as covering.
    const platform::GameObject* top = platform::PickInterface(area.min + area.size * 0.5f);
    // Anything on top that is not under this panel counts as a cover, including an element that
    // belongs to no panel; finding nothing there counts as clear.
    return top && top->GetComponentInParent<PanelBase>() != this;
}

void PanelWin::HideContinue() {
    continueShown_ = false;
    if (!btnContinue) return;
    // The running tweens must end first, or the pulse would scale the button up again after it is
    // set to zero.
    platform::Tween::KillAll(btnContinue->gameObject());
    btnContinue->transform().SetLocalScale({0, 0, 1});
}

void PanelWin::PopContinue() {
    continueShown_ = true;
    ClickSound();
    // It appears where a popup's button may have been a moment ago.
    HoldTaps(btnContinue->gameObject());
    platform::Transform& button = btnContinue->transform();
    // The button springs to full size and then swings between 1 and 0.9 without end. The pulse
    // starts on completion, so the two tweens never drive the scale together.
    platform::Tween::Scale(button, {1, 1, 1}, 0.5f)
        .SetEase(platform::Ease::OutElastic)
        .OnComplete([&button] {
            platform::Tween::Scale(button, {0.9f, 0.9f, 1}, 0.5f)
                .SetEase(platform::Ease::InOutQuad)
                .SetLoops(-1, platform::LoopType::Yoyo);
        });
}

void PanelWin::PlayRandomWin() {
    if (Hero && Hero->animationState() && !heroWin.empty())
        Hero->animationState()->SetAnimation(0, RandomAnim::randomAnim(heroWin), true);
}

platform::Coroutine PanelWin::LoopAnim() {
    // Picks a win animation again every three seconds for as long as the routine runs, which also
    // brings the hero back after the weapon animation.
    for (;;) {
        co_await platform::WaitForSeconds(kHeroLoopSeconds);
        PlayRandomWin();
    }
}

void PanelWin::OnClick_Next() {
    ClickSound();
    // The selected level moves on here and "currentLevel" in LoadLevelNext. After the last level,
    // GamePlayController::ShowEnd sets the selection back.
    VariableSystem::SetIDLevelSelect(VariableSystem::IDLevelSelect() + 1);
    if (GamePlayController* controller = GamePlayController::instance.get())
        controller->LoadLevelNext();
}

void PanelWin::RewardedADS() {
    ClickSound();
    if (NoNetWork::ShowIfUnreachable()) return;
    if (Tesk_Interface* services = Tesk_Interface::current.get())
        services->ShowRewardAds(WhileAlive(this, &PanelWin::CallBack), "WinGame",
                                EndScreen::CurrentLevel());
}

void PanelWin::CallBack() {
    // The text changes to the video reward before the shower opens, so that the count covers these
    // 100 coins and not the level's reward.
    if (txtCoinGift) txtCoinGift->SetText(PlusText(kVideoReward));
    VariableSystem::AddCoins(kVideoReward);
    if (panelAddCoin) panelAddCoin->Show();
    if (Coin) Coin->InitCoin(kVideoReward);
    VeloNetWork::LogManager::LogResource(VeloNetWork::FlowType::source, "WinGame//RewardCoin_ADS",
                                         "coin", kVideoReward, EndScreen::CurrentLevel());
    VeloNetWork::LogManager::LogAds(VeloNetWork::AdsType::RewardedVideo, "WinGame",
                                    EndScreen::CurrentLevel());
}

void PanelWin::GetWeapon(bool isChangeWeapon, float /*timeDelay*/) {
    if (!isChangeWeapon) return;
    // The hero was armed when the screen opened, so a weapon given since then has to be put into
    // his hand again.
    EndScreen::ArmHero(Hero.get(), slotHand_L);
    if (Hero && Hero->animationState() && !getWeapon.empty())
        Hero->animationState()->SetAnimation(0, getWeapon, false);
}

}  // namespace Zenthar
