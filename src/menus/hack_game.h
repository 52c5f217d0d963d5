#pragma once
#include <cstdint>

#include "platform/base/vector.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"
#include "presentation/panel_base.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

namespace HackGameUI {

/// The hidden developer panel over the home screen: it changes the player's progress on the
/// device. Every switch stores at once and refreshes what the home screen, and a sub-screen open
/// over it, shows. A drag anywhere on the panel carries it, held by its corner grip.
class HackGame : public Zenthar::PanelBase, public platform::PointerHandler {
public:
    static constexpr int32_t kHints = 100;
    static constexpr int32_t kCoins = 2000;
    static constexpr int32_t kGems = 10000;
    /// The level a full map unlocks, held to the catalogue's last.
    static constexpr int32_t kFullMapLevel = 170;
    /// Where the finger holds the panel, from the panel's place: its local position follows the
    /// pointer (canvas units from the screen's bottom-left corner) less this.
    static constexpr platform::Vector2 kDragHold{340, 470};

    /// The debug overlay the panel switches on and off.
    platform::Ref<platform::GameObject> objDebug;
    /// The skip-button switch.
    platform::Ref<platform::Toggle> IsShowButtonSkip;
    /// The panel's place after the last drag.
    platform::Vector3 tmp;

    /// Shows the skip switch as stored, then the panel.
    void Show() override;
    /// Hides the panel and stores the two tap counters of the home screen's sequence as 0.
    void Hide() override;
    void Hint();
    void Coin();
    void Gem();
    /// Unlocks every level up to kFullMapLevel (at most the catalogue's last) and rebuilds the
    /// catalogue's flags.
    void OpenFullMap();
    /// Each achievement's progress set to its target.
    void FinishAchievement();
    /// The daily gift can be claimed today.
    void NextDay();
    /// Progress back to a new install's: level 1, no coins, gems or hints, the achievements'
    /// first targets, and the gift row's first day due today.
    void Reset();
    void On_Click_ActiveDebug();
    /// Stores whether the play screen shows its skip button.
    void ShowButtonSkip(bool isShowButotnSkip);

    void OnDrag(const platform::PointerEvent& event) override;
};

}  // namespace HackGameUI
