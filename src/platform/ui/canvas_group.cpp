/*
 * Combines the canvas groups found from an object up to the root: alphas multiply, while a single
 * refusing group is enough to refuse taps. A hold on taps runs in two stages, HoldTaps noting the
 * frame and Update starting the clock on a later one. CanvasGroupChain remembers the groups it
 * found, sparing a cast of every component on the way up at each call.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace platform {
namespace {

/// Calls `visit` for every enabled group from `object` up to the root.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        for (const auto& component : at->gameObject().components())
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->enabled())
                visit(*group);
}

}  // namespace

void CanvasGroup::HoldTaps(float seconds) {
    heldFrame_ = Time::frameCount();
    heldSeconds_ = seconds;
    // Drops a count already running, so a second call starts a full new hold.
    heldSince_ = -1;
}

bool CanvasGroup::HoldsTaps() const {
    if (heldFrame_ < 0) return false;
    // Taps that come before the count starts were made before the group was ever on screen.
    return heldSince_ < 0 || Time::unscaledTime() < heldSince_ + heldSeconds_;
}

void CanvasGroup::Update() {
    // Asked for in frame 100 with 0.5 seconds, a hold starts counting at the first update after
    // that frame; if unscaled time is then 8, taps act again from 8.5. The test of heldSince_
    // keeps later frames from restarting the clock.
    if (heldFrame_ >= 0 && heldSince_ < 0 && Time::frameCount() > heldFrame_)
        heldSince_ = Time::unscaledTime();
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        interactable &= group.interactable && !group.HoldsTaps();
    });
    return interactable;
}

bool CanvasGroupChain::EnabledAt(const GameObject& object) {
    // The stored pointers own nothing and hold for one object at one hierarchy version, so a
    // change of either rebuilds the list.
    if (object_ != &object || version_ != GameObject::HierarchyVersion()) {
        groups_.clear();
        for (const Transform* at = &object.transform(); at; at = at->parent())
            for (const auto& component : at->gameObject().components())
                if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()))
                    groups_.push_back(group);
        object_ = &object;
        version_ = GameObject::HierarchyVersion();
    }
    bool enabled = true;
    for (const CanvasGroup* group : groups_) enabled &= !group->enabled() || group->interactable;
    return enabled;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks &= group.blocksRaycasts; });
    return blocks;
}

}  // namespace platform
