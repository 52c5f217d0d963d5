#pragma once
#include "platform/core/component.h"

namespace platform {

/// Fades, disables or lets taps through a whole branch of an interface.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Buttons and other controls under the group act on taps.
    bool interactable = true;
    /// Pictures under the group catch taps (when false, taps pass through to what is behind).
    bool blocksRaycasts = true;

    /// The product of the alphas of every enabled group from `object` up.
    static float AlphaAt(const GameObject& object);
    /// Whether every enabled group from `object` up is interactable / blocks taps.
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
};

}  // namespace platform
