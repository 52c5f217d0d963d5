#pragma once
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace platform

namespace Zenthar {

class PanelAddCoin;
class PanelWeaponGift;
class SaveCoin;

/// The win screen: pays the level's coins with a coin shower, unlocks the next level on a first
/// win, counts first completions (some of which bring a weapon gift), and offers the next level
/// and 100 more coins for a video. Continue appears 2 s after the screen opens, never while a
/// popup (the weapon gift, a dialog, a video) covers it.
class PanelWin : public PanelBase {
public:
    platform::Ref<platform::Text> txtCoinGift;
    /// Levels pay no diamonds: the screen never writes it.
    platform::Ref<platform::Text> txtDiamodGift;
    platform::Ref<SaveCoin> Coin;
    platform::Ref<platform::SkeletonGraphic> Hero;
    /// The screen's title: `titleAnim` once when the screen first starts, then `titleIdle`.
    platform::Ref<platform::SkeletonGraphic> titleWin;
    std::vector<std::string> heroWin;
    std::string titleIdle;
    /// The hero's animation on receiving a weapon.
    std::string getWeapon;
    std::string titleAnim;
    platform::Ref<PanelAddCoin> panelAddCoin;
    platform::Ref<platform::Text> txtRewardADS;
    platform::Ref<platform::Button> btnRewardADS, btnContinue;
    platform::Ref<platform::Text> txtLevelCurrent;
    platform::Ref<PanelWeaponGift> panelWeaponGift;
    std::string slotHand_L;

    /// Plays the title's entrance, then its loop.
    void Start() override;
    void Show() override;
    bool IsPopup() const override { return true; }
    /// Shows Continue once it is due and nothing covers it; hides it while something does.
    void Update() override;
    void OnClick_Next();
    /// 100 more coins for a watched video, again for every video; with no internet, the
    /// no-network notice.
    void RewardedADS();
    /// With `isChangeWeapon`, puts the weapon in use into the hero's hand and plays getWeapon.
    /// `timeDelay` is not used.
    void GetWeapon(bool isChangeWeapon, float timeDelay);
    /// Does nothing: no button of the screen is bound to it.
    void OnClick_Fort() {}

private:
    /// The level's reward: its coin gift on the first win of the unlocked level, else 10.
    int PayReward();
    /// The weapon gift 2 s from now, at the fifth first completion and every tenth after the
    /// fifth, while a weapon is still missing.
    void OfferWeapon(int countToGet);
    platform::Coroutine Wait();
    /// Continue is due `seconds` from now.
    platform::Coroutine ShowButton(float seconds);
    /// Whether what takes taps at Continue's place belongs to something other than this screen.
    bool ContinueCovered() const;
    void HideContinue();
    /// Continue pops in, holding taps back at first, and then pulses.
    void PopContinue();
    platform::Coroutine LoopAnim();
    void PlayRandomWin();
    void CallBack();

    bool continueDue_ = false;
    bool continueShown_ = false;
};

}  // namespace Zenthar
