/*
 * Handler threads sleep on a condition variable until one flag, set under the mutex and never
 * cleared, frees them.
 */
#include "held_requests.h"

namespace collector {

void HeldRequests::Hold() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return releasing_; });
}

void HeldRequests::ReleaseAll() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
}

}  // namespace collector
