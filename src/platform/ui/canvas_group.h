#pragma once
#include <cstdint>
#include <vector>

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

    /// Makes the controls under the group ignore taps for `seconds` of unscaled time from the
    /// first frame after this one (the group is on screen from then; a slow first frame does not
    /// eat the hold), without greying them. Their pictures still catch taps, so nothing behind
    /// them acts either.
    void HoldTaps(float seconds);
    /// The group is holding taps back now.
    bool HoldsTaps() const;
    /// Starts a hold's count on the first frame after it was asked for.
    void Update() override;

    /// The product of the alphas of every enabled group from `object` up.
    static float AlphaAt(const GameObject& object);
    /// Whether every enabled group from `object` up is interactable and none holds taps back:
    /// whether a control there acts on a tap now.
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float alpha_ = 1;
    /// The frame a hold was asked in (−1: none), how long it lasts, and the unscaled time its
    /// count started (−1: not yet).
    int64_t heldFrame_ = -1;
    float heldSeconds_ = 0;
    float heldSince_ = -1;
};

/// The canvas groups from an object up to the root, looked for again only when the hierarchy
/// changes: for a control that asks every frame.
class CanvasGroupChain {
public:
    /// Whether every enabled group from `object` up is interactable, holding taps or not: whether
    /// a control there looks enabled.
    bool EnabledAt(const GameObject& object);

private:
    std::vector<const CanvasGroup*> groups_;  ///< enabled or not: enabling bumps no version
    const GameObject* object_ = nullptr;
    uint64_t version_ = 0;
};

}  // namespace platform
