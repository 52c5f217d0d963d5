#pragma once
#include "platform/base/vector.h"

namespace platform {

/// One pointer (finger or mouse) event, in screen pixels (origin top-left, y down).
struct PointerEvent {
    Vector2 position;       ///< where the pointer is now
    Vector2 pressPosition;  ///< where it went down
    Vector2 delta;          ///< how far it moved since the last event
};

/// What a component implements to take taps and drags: the object it sits on (or a child of
/// it) then catches presses. Down and Click go to the object pressed; Drag and Up go to the
/// object that was pressed, wherever the pointer is; Click only when it is released over it.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace platform
