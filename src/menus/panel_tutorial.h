#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace Zenthar {

/// A tutorial overlay of the play screen: a picture that teaches a rule. While it is shown, the
/// play screen's home, hint and replay buttons are hidden.
class PanelTutorial : public PanelBase {
public:
    /// The play screen's buttons it hides; any of them may be absent.
    platform::Ref<platform::Button> btnBackHome, btnHint, btnReplay;
    /// The caption that tells the player a tap closes the panel; may be absent.
    platform::Ref<platform::GameObject> tapToContinue;

    /// Hides the three buttons, then shows the panel, with its caption when it waits for a tap
    /// (a panel made to let taps through to the board does not).
    void Show() override;
    /// Shows the three buttons again, then hides the panel.
    void Hide() override;
    /// A card that waits for a tap opens over the board like a dialog, and holds taps back as
    /// one does: a tap meant for the screen before it does not close it unseen.
    bool IsPopup() const override { return WaitsForTap(); }

private:
    void SetButtonsActive(bool active) const;
    bool WaitsForTap() const;
};

}  // namespace Zenthar
