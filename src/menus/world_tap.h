#pragma once
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/pointer.h"

namespace Zenthar {

/// Reports every tap on its world object: the object needs a collider, which catches the press.
class WorldTap : public platform::Component, public platform::PointerHandler {
public:
    /// Raised once per tap released over the object.
    platform::Event<> onClick;

    void OnPointerClick(const platform::PointerEvent& event) override;
};

}  // namespace Zenthar
