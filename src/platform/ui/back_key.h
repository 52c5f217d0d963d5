#pragma once
#include <functional>

#include "platform/core/component.h"

namespace platform {

class GameObject;

/// Marks the control the back key clicks while its dialog is the one on top: a dialog's close
/// or "stay" button, or a notice that a tap anywhere closes. The click goes to the object's
/// pointer handler as a tap would, so the dialog closes by its own rules.
class BackButton : public Component {};

/// The phone's back key (Escape on desktop), one per scene. Each press clicks the topmost
/// BackButton that takes taps (the last drawn, under groups that do not let taps through), which
/// closes the dialog on top; with no dialog open it calls `whenNothingOpen`, the scene's own back
/// (at home: asking before quitting; nothing where the scene sets none).
class BackKey : public Component {
public:
    std::function<void()> whenNothingOpen;

    /// The BackButton a press of the key would click now, or null.
    static GameObject* Target();

    void Update() override;
};

}  // namespace platform
