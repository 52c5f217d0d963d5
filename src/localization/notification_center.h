#pragma once
#include <map>
#include <string>
#include <vector>

#include "localization/notification.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The game's by-name message board. Observers are components; one is delivered a notification
/// when it implements NotificationObserver and answers to the notification's name. The default
/// board belongs to the scene it was made in.
class NotificationCenter : public platform::Component {
public:
    /// Notification name → its observers, in the order they were added.
    std::map<std::string, std::vector<platform::Ref<platform::Component>>> notifications;

    /// The default board, made on an object "Default Notification Center" when there is none.
    static NotificationCenter& DefaultCenter();

    /// Adds `observer` to the list of `name` unless it is there; an empty name is logged and
    /// ignored.
    void AddObserver(platform::Component* observer, const std::string& name);
    /// The sender is not used.
    void AddObserver(platform::Component* observer, const std::string& name,
                     platform::Component* sender);
    /// Removes `observer` from the list of `name`; an emptied list goes.
    void RemoveObserver(platform::Component* observer, const std::string& name);

    void PostNotification(platform::Component* aSender, const std::string& aName);
    void PostNotification(platform::Component* aSender, const std::string& aName,
                          std::map<std::string, std::string> aData);
    /// Delivers to every live observer of the name in order; observers that are gone are
    /// dropped after the pass.
    void PostNotification(const Notification& notification);

private:
    static platform::Ref<NotificationCenter> defaultCenter;
};

}  // namespace Zenthar
