#pragma once
#include <functional>

#include "platform/core/ref.h"

namespace Zenthar {

/// A listener for a platform client's event or answer that calls `member` on `self` while it
/// lives and does nothing once it is destroyed: the clients outlive every scene, so a listener
/// must never reach a removed component.
template <class T, class... Args>
std::function<void(Args...)> WhileAlive(T* self, void (T::*member)(Args...)) {
    return [target = platform::Ref<T>(self), member](Args... args) {
        if (T* live = target.get()) (live->*member)(args...);
    };
}

}  // namespace Zenthar
