#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// A message of the by-name message board: who sent it, its name and optional data.
struct Notification {
    platform::Ref<platform::Component> sender;
    std::string name;
    std::optional<std::map<std::string, std::string>> data;
};

/// What an observer of the message board implements: the typed form of "call the observer's
/// operation named like the notification". Answers false when it has no operation of that
/// name, and the board then passes over it silently.
class NotificationObserver {
public:
    virtual bool OnNotification(const Notification& notification) = 0;

protected:
    ~NotificationObserver() = default;
};

}  // namespace Zenthar
