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

    /// Makes the controls under the group ignore taps for `seconds` of unscaled time from now,
    /// without greying them. Their pictures still catch taps, so nothing behind them acts either.
    void HoldTaps(float seconds);
    /// The group is holding taps back now.
    bool HoldsTaps() const;

    /// The product of the alphas of every enabled group from `object` up.
    static float AlphaAt(const GameObject& object);
    /// Whether every enabled group from `object` up is interactable and none holds taps back:
    /// whether a control there acts on a tap now.
    static bool InteractableAt(const GameObject& object);
    /// Whether every enabled group from `object` up is interactable, holding taps or not: whether
    /// a control there looks enabled.
    static bool EnabledAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
    /// Unscaled time until which taps are held back; before any hold, never.
    float heldUntil_ = -1;
};

}  // namespace platform
