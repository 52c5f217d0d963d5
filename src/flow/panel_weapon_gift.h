#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Image;
}

namespace Zenthar {

class PanelWin;

/// The weapon gift after a run of first completions: a weapon the player lacks, free at level
/// 5, for a video at every tenth level, and only to be declined at any other level.
class PanelWeaponGift : public PanelBase {
public:
    /// The level whose gift is free.
    static constexpr int kFreeLevel = 5;
    /// Levels that are multiples of this give the weapon for a video.
    static constexpr int kVideoLevels = 10;

    /// The turning rays.
    platform::Ref<platform::Image> light1, light2;
    /// The needs-a-video badge.
    platform::Ref<platform::Image> imgADS;
    /// The win screen that shows the weapon once given.
    platform::Ref<PanelWin> panelWin;
    /// The offered weapon's catalogue index.
    int32_t randomWeapon = 0;
    /// One picture per catalogue weapon, all hidden at first.
    std::vector<platform::Ref<platform::Image>> listImageWeapon;

    void Update() override;

    /// Draws a weapon the player does not own (the caller has made sure one exists), shows its
    /// picture where the level gives it, and opens.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// The get button: the weapon at once at level 5; after a watched video at a multiple of
    /// 10 (with no internet, the no-network notice); nothing at any other level.
    void OnClickGet();
    /// The close button.
    void DontGetWeapon();

private:
    void ShowPicture(platform::Image* picture);
    void WatchForWeapon(int level);
    /// Gives the offered weapon: owned, in use, in the win screen hero's hand; then closes.
    void SET_Weapon();
};

}  // namespace Zenthar
