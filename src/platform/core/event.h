#pragma once
#include <functional>
#include <vector>

namespace platform {

/// A signal: listeners added in order, all called when it is raised.
template <class... Args>
class Event {
public:
    void AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }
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

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace platform {

/// A signal whose listeners belong to objects: a listener whose object has been removed is
/// dropped, never called. A listener is removed by its object.
template <class... Args>
class OwnedEvent {
public:
    void Add(const Object& owner, std::function<void(Args...)> listener) {
        listeners_.push_back({owner.LifeToken(), &owner, std::move(listener)});
    }
    void Remove(const Object& owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.owner == &owner; });
    }
    /// Whether a live listener is subscribed.
    bool HasListeners() {
        DropGone();
        return !listeners_.empty();
    }
    /// Calls every live listener, in the order they were added, from a copy of the list.
    void Invoke(Args... args) {
        DropGone();
        const auto listeners = listeners_;
        for (const Listener& listener : listeners)
            if (!listener.life.expired()) listener.call(args...);
    }

private:
    struct Listener {
        std::weak_ptr<const void> life;
        const Object* owner;
        std::function<void(Args...)> call;
    };
    void DropGone() {
        std::erase_if(listeners_, [](const Listener& l) { return l.life.expired(); });
    }
    std::vector<Listener> listeners_;
};

}  // namespace platform
