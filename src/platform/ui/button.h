#pragma once
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer.h"

namespace platform {

class Graphic;

/// A control that calls its listeners when tapped while interactable. Its picture is shaded
/// while pressed and greyed while disabled (not while a canvas group only holds taps back).
/// A press that moves further than a tap wobbles is handed to the pointer handler above the
/// button (a pager the button sits on, say), and is then no tap.
class Button : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// The picture it shades; the Graphic on its own object unless set.
    Ref<Graphic> targetGraphic;

    /// Listeners, called in the order added.
    void AddListener(std::function<void()> listener) { onClick_.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onClick_.RemoveAllListeners(); }

    /// Interactable itself and under interactable canvas groups that hold no taps back.
    bool IsInteractable() const;
    /// Calls the listeners as a tap does (when interactable).
    void Press();

    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    /// The handler on the objects above this one, or null.
    PointerHandler* OuterHandler() const;

    bool interactable_ = true;
    bool pressed_ = false;
    /// The current press went to the outer handler as a drag.
    bool handedOver_ = false;
    Event<> onClick_;
    CanvasGroupChain groups_;
};

}  // namespace platform
