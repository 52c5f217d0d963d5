#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Zenthar {

class SaveCoin;

/// The promotion popup: the promoted game's icon and name, two turning light rays, and a
/// download button that opens the game's store page and pays a coin bonus.
class PopupPush : public PanelBase {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<PopupPush> instance;
    /// Seconds a slide in or out lasts.
    static constexpr float kSlideSeconds = 0.25f;
    /// How far below its place the popup waits while hidden, in canvas units.
    static constexpr float kHiddenDrop = 1200;

    /// The promoted game's icon and name.
    platform::Ref<platform::Image> imgPush;
    platform::Ref<platform::Text> txtPush;
    /// Coins paid for following the promotion link.
    int32_t coinBonus = 100;
    /// The coin counter that counts the bonus up.
    platform::Ref<SaveCoin> Coin;
    /// The decorative light rays.
    platform::Ref<platform::Image> light1;
    platform::Ref<platform::Image> light2;

    void Awake() override;
    void Update() override;

    /// Fills in the promoted game, shows the popup and slides it into place.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// Slides the popup out below the screen; it counts as hidden at once.
    void Hide() override;
    /// The download button, while the popup is shown: pays the bonus, follows the promotion
    /// link and closes the panel.
    void _OnClickDownload();
    /// Shows the icon.
    void ShowImagePush();
};

}  // namespace Zenthar
