#pragma once
#include <functional>
#include <vector>

namespace platform {

/// A signal: listeners added in order, all called when it is raised.
template <class... Args>
class Event {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    /// Calls every listener. A listener may add or remove listeners, or remove the object that
    /// raised the event: the call goes to a copy of the list taken first.
    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace platform
