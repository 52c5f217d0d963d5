#pragma once
#include <string>
#include <vector>

#include "flow/panel_base.h"
#include "platform/coroutine.h"
#include "platform/ref.h"

namespace platform {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace platform

namespace Zenthar {

class SaveCoin;

/// The win screen: pays the level's coins, unlocks the next level on a first win, counts
/// first completions, and offers the next level and 100 more coins for a video.
class PanelWin : public PanelBase {
public:
    platform::Ref<platform::Text> txtCoinGift;
    platform::Ref<SaveCoin> Coin;
    platform::Ref<platform::SkeletonGraphic> Hero;
    std::vector<std::string> heroWin;
    platform::Ref<platform::Text> txtRewardADS;
    platform::Ref<platform::Button> btnRewardADS, btnContinue;
    platform::Ref<platform::Text> txtLevelCurrent;
    std::string slotHand_L;

    void Show() override;
    void OnClick_Next();
    /// 100 more coins for a watched video, again for every video.
    void RewardedADS();

private:
    /// The level's reward: its coin gift on the first win of the unlocked level, else 10.
    int PayReward();
    platform::Coroutine ShowButton(float seconds);
    platform::Coroutine LoopAnim();
    void PlayRandomWin();
    void CallBack();
};

}  // namespace Zenthar
