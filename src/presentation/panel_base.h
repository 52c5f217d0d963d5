#pragma once
#include "platform/core/component.h"

namespace platform {
class GameObject;
}

namespace Zenthar {

/// Base of every panel and popup: shown means visible and active.
class PanelBase : public platform::Component {
public:
    /// Seconds a popup ignores taps once it opens, so that a tap meant for what was there before
    /// (a button the popup now covers) does not land on it.
    static constexpr float kOpenTapGuardSeconds = 0.4f;

    /// True while the panel is shown.
    bool isShow = false;

    /// Marks the panel shown and activates its object; a popup holds taps back for
    /// kOpenTapGuardSeconds. Derived panels call it inside their own.
    virtual void Show();
    /// Marks the panel hidden and deactivates its object.
    virtual void Hide();
    /// Whether the panel opens over a screen the player is already using (an end screen, a
    /// dialog, a notice, a tutorial card that waits for a tap). Panels that come with their
    /// screen (the home panel, the mission banner) are not popups.
    virtual bool IsPopup() const { return false; }

    /// Makes the controls on `branch` ignore taps for kOpenTapGuardSeconds, as a popup's do when
    /// it opens: for a part that appears later where something else was.
    static void HoldTaps(platform::GameObject& branch);
};

}  // namespace Zenthar
