/*
 * Keeps an on/off state and its check mark in step. A tap that passes IsInteractable goes through
 * SetIsOn, which stores the state and updates the mark before it calls the listeners, so they
 * already see the new state.
 */
#include "platform/ui/toggle.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    // Setting the current state again notifies nobody, so a listener may write the same value back
    // without looping.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckMark();
}

bool Toggle::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

// The check mark may be linked after the state was set.
void Toggle::Start() {
    ShowCheckMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheckMark() {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

}  // namespace platform
