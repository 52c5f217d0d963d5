#pragma once
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"

namespace platform {

class Graphic;

/// An on/off switch flipped by a tap while interactable; its check mark shows only while on.
class Toggle : public Component, public PointerHandler {
public:
    /// Taps flip it (under interactable canvas groups only).
    bool interactable = true;
    /// The check mark: enabled while on, disabled while off.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    /// Sets the state; the listeners hear of a change.
    void SetIsOn(bool on);
    /// Sets the state quietly, as when showing a stored setting.
    void SetIsOnWithoutNotify(bool on);

    /// Listeners get the new state, in the order added.
    void AddListener(std::function<void(bool)> listener) {
        onValueChanged_.AddListener(std::move(listener));
    }

    /// Interactable itself and under interactable canvas groups.
    bool IsInteractable() const;

    void Start() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowCheckMark();

    bool isOn_ = false;
    Event<bool> onValueChanged_;
};

}  // namespace platform
