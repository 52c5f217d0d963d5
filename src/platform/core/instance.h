#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace platform {

/// The "register when empty" rule of single instances: `self` takes the slot when it holds no
/// live object (a destroyed one counts as absent). Returns whether it did.
template <class T>
bool RegisterWhenEmpty(Ref<T>& slot, T* self) {
    if (slot) return false;
    slot = self;
    return true;
}

/// The "destroy the newcomer" rule: while another live instance holds the slot, `self` destroys
/// its own object and returns false; otherwise it takes the slot.
template <class T>
bool KeepFirstInstance(Ref<T>& slot, T* self) {
    if (slot && slot.get() != self) {
        Destroy(&self->gameObject());
        return false;
    }
    slot = self;
    return true;
}

}  // namespace platform
