#pragma once
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"

namespace platform {

class Image;
class RectTransform;

/// A progress bar or a slider: a value kept within its range, shown by a fill growing from the
/// left (a stretched rect, or a filled picture cut to the value) and an optional handle. While
/// interactable, pressing or dragging across its rect sets the value from where the pointer is
/// along it.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Rounds the value to whole numbers.
    bool wholeNumbers = false;
    /// Presses and drags set the value (under interactable canvas groups only).
    bool interactable = true;
    /// Spans the left part of its parent up to the value.
    Ref<RectTransform> fillRect;
    /// A filled picture whose fill amount follows the value, for art that must not stretch.
    Ref<Image> fillImage;
    /// Optional: stands at the value across its parent.
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    /// Sets the value within the range (rounded with `wholeNumbers`); the listeners hear of a
    /// change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// Where the value lies in the range: 0 at `minValue`, 1 at `maxValue`.
    float normalizedValue() const;

    /// Listeners get the new value, in the order added.
    void AddListener(std::function<void(float)> listener) {
        onValueChanged_.AddListener(std::move(listener));
    }

    /// Interactable itself and under interactable canvas groups.
    bool IsInteractable() const;

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float Fit(float value) const;
    void SetFromPointer(float screenX);
    void ShowValue();

    float value_ = 0;
    Event<float> onValueChanged_;
};

}  // namespace platform
