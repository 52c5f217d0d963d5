/*
 * Delivers named messages to the components registered under each name. Observers sit in one list
 * per name, created by the first registration and erased when RemoveObserver empties it. The
 * posting overloads all end in the one taking a Notification, which walks a copy of the list and
 * then prunes the live one. Delivery is synchronous: a post returns after the observers have run.
 */
#include "localization/notification_center.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/game_object.h"

namespace Zenthar {

platform::Ref<NotificationCenter> NotificationCenter::defaultCenter;

NotificationCenter& NotificationCenter::DefaultCenter() {
    // When the previous board is gone, the new one starts with no observers, so components have to
    // register again to be told.
    if (!defaultCenter)
        defaultCenter = platform::GameObject::Create("Default Notification Center")
                            ->AddComponent<NotificationCenter>();
    return *defaultCenter;
}

void NotificationCenter::AddObserver(platform::Component* observer, const std::string& name) {
    if (name.empty()) {
        platform::Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    auto& observers = notifications[name];
    // The search keeps each observer in the list once, so one post calls it once however often it
    // registers.
    if (std::find(observers.begin(), observers.end(), observer) == observers.end())
        observers.emplace_back(observer);
}

void NotificationCenter::AddObserver(platform::Component* observer, const std::string& name,
                                     platform::Component*) {
    AddObserver(observer, name);
}

void NotificationCenter::RemoveObserver(platform::Component* observer, const std::string& name) {
    const auto list = notifications.find(name);
    if (list == notifications.end()) return;
    std::erase(list->second, observer);
    // Once the empty list is erased, a post of this name is logged as having no list.
    if (list->second.empty()) notifications.erase(list);
}

void NotificationCenter::PostNotification(platform::Component* aSender, const std::string& aName) {
    PostNotification(Notification{aSender, aName, std::nullopt});
}

void NotificationCenter::PostNotification(platform::Component* aSender, const std::string& aName,
                                          std::map<std::string, std::string> aData) {
    PostNotification(Notification{aSender, aName, std::move(aData)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty()) {
        platform::Log::Info("Null name sent to PostNotification.");
        return;
    }
    const auto list = notifications.find(notification.name);
    if (list == notifications.end()) {
        platform::Log::Info("Notify list not found in PostNotification: {}", notification.name);
        return;
    }
    // A copy: an observer may add or remove observers while it is told.
    const std::vector<platform::Ref<platform::Component>> observers = list->second;
    // Because the pass runs over the copy, an observer added meanwhile waits for the next post,
    // and one removed meanwhile is still told if it is alive. The cast gives null for a null
    // reference or a component that is no NotificationObserver, and such entries are skipped.
    for (const auto& observer : observers)
        if (auto* told = dynamic_cast<NotificationObserver*>(observer.get()))
            told->OnNotification(notification);
    // The list is looked up again because an observer may have erased it through RemoveObserver
    // during the pass, which would leave the earlier iterator invalid.
    const auto after = notifications.find(notification.name);
    if (after != notifications.end())
        std::erase_if(after->second, [](const auto& observer) { return !observer; });
}

}  // namespace Zenthar
