#pragma once
#include <vector>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace platform

namespace Zenthar {

class ButtonRateStar;
class PopupRate;
class PopupThankRate;

/// The rating dialog: five stars to tap, then thanks. Only the last star leads to the store;
/// the stars answer one tap per opening of the scene.
class PanelRate : public PanelBase {
public:
    /// The title the dialog opens with.
    static constexpr const char* kTitle = "Tap a star to rate us!";
    /// Seconds between a tap on a star and the thanks.
    static constexpr float kThanksDelay = 1;

    platform::Ref<PopupRate> popupRate;
    platform::Ref<PopupThankRate> popupThankRate;
    /// The stars, from the first to the last.
    std::vector<platform::Ref<ButtonRateStar>> listButtonRate;
    platform::Ref<platform::Text> txtTitle;
    /// The group holding the stars; it stops taking taps once a star is tapped.
    platform::Ref<platform::CanvasGroup> canvasGroupImgStar;

    /// Shows the dialog with its star popup.
    void Show() override;
    bool IsPopup() const override { return true; }
    /// A star was tapped (found among the stars by its object's name): the stars up to it light
    /// and sparkle, the last one stores the rating and opens the store's rating, and a second
    /// later the thanks follow.
    void CheckAmountStarRate(const platform::GameObject& star);
    /// Swaps the star popup for the thank-you popup.
    void ThankRate();
    /// The close button: the star popup slides away, then the dialog hides.
    void OnClick_Exit();
    /// Hides the dialog; its stars stay untappable until the scene is loaded again.
    void Hide() override;

private:
    /// The position of the star with that object's name, or −1.
    int StarIndex(const platform::GameObject& star) const;
    void SetStarsTappable(bool tappable);
};

}  // namespace Zenthar
