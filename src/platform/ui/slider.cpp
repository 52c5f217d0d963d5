/*
 * Keeps a number within a range and mirrors it in a fill rect, a fill picture and a handle, each
 * optional. Presses and drags become a fraction of the slider's screen width, then a value passed
 * to SetValue. Every set goes through Fit and ends in ShowValue, while listeners are called from
 * SetValue alone.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Slider::SetValue(float value) {
    const float fitted = Fit(value);
    // Compared after fitting: with whole numbers, a drag from 3.4 to 3.3 stays at 3 and calls no
    // listener.
    if (fitted == value_) return;
    SetValueWithoutNotify(fitted);
    onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fit(value);
    ShowValue();
}

float Slider::normalizedValue() const {
    if (maxValue <= minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

// The fill and handle may be linked after the value was set.
void Slider::Start() {
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position.x);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position.x);
}

float Slider::Fit(float value) const {
    // std::clamp needs its low bound no higher than its high one; a reversed range collapses to
    // `minValue`.
    const float clamped = std::clamp(value, minValue, std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetFromPointer(float screenX) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect || !IsInteractable()) return;
    const RectTransform::Area area = rect->ScreenArea();
    // Avoids dividing by a width of zero.
    if (area.size.x <= 0) return;
    const float along = std::clamp((screenX - area.min.x) / area.size.x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * along);
}

void Slider::ShowValue() {
    const float along = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        // At 3 in a range of 0 to 10 the right anchor is 0.3, so in a parent 200 wide a fill with
        // no extra size spans 60.
        fill->anchorMax.x = along;
        fill->UpdateLayout();
    }
    if (Image* fill = fillImage.get()) fill->fillAmount = along;
    if (RectTransform* handle = handleRect.get()) {
        // Both anchors meet at the value, so the handle moves but keeps its own width.
        handle->anchorMin.x = along;
        handle->anchorMax.x = along;
        handle->UpdateLayout();
    }
}

}  // namespace platform
