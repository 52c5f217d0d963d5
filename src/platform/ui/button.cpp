/*
 * Turns pointer events into listener calls and tints the target picture to match. A press begins
 * as the button's own; once a drag carries it far enough, the handler above gets a down, then the
 * drags and the up, and a click after that is dropped. Whether a tap may act is asked at the
 * click, not at the press.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_pick.h"

namespace platform {
namespace {

constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};
/// Screen pixels a finger may wander during a tap.
constexpr float kDragThreshold = 10;

}  // namespace

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::Start() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::LateUpdate() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    // A hold on taps leaves the look alone: only a disabled button is greyed.
    const bool enabled = interactable_ && groups_.EnabledAt(gameObject());
    graphic->transitionTint = !enabled ? kDisabled : pressed_ ? kPressed : Color::White();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed_ = true;
    handedOver_ = false;
}

void Button::OnDrag(const PointerEvent& event) {
    PointerHandler* outer = OuterHandler();
    if (!outer) return;
    if (!handedOver_) {
        // The distance is measured from where the press began, and exactly 10 pixels already hands
        // over: a move of (6, 8) does, one of (6, 7) does not.
        if ((event.position - event.pressPosition).magnitude() < kDragThreshold) return;
        handedOver_ = true;
        pressed_ = false;
        outer->OnPointerDown(event);
    }
    outer->OnDrag(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    pressed_ = false;
    // The flag outlives the up, so that a click arriving afterwards is still ignored; the next
    // down clears it.
    if (!handedOver_) return;
    if (PointerHandler* outer = OuterHandler()) outer->OnPointerUp(event);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (handedOver_) return;
    Press();
}

PointerHandler* Button::OuterHandler() const {
    Transform* parent = transform().parent();
    return parent ? HandlerOf(&parent->gameObject()) : nullptr;
}

}  // namespace platform
