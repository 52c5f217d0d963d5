#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};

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
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

}  // namespace platform
