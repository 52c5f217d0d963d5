#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/core/event.h"

namespace platform {

/// Whether the analytics client's dependencies are usable, as its check reports.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

template <>
struct EnumNames<DependencyStatus> {
    static constexpr std::array names{
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
        "UnavailableUpdating", "UnavailableOther",
    };
};

/// The notification part of a push message.
struct PushNotification {
    std::string title;
    std::string body;
};

/// A push message as the messaging service delivers it.
struct PushMessage {
    std::optional<PushNotification> notification;
    /// The sender; "" when not given.
    std::string from;
    std::optional<std::string> link;
    /// The message's data entries, by key.
    std::map<std::string, std::string> data;
};

/// The analytics and push-messaging client. Its answers and events come on the main thread.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    /// The client the game uses: the desktop one until another is set. It reports its
    /// dependencies available and never delivers a message.
    static AnalyticsClient& Current();
    /// Uses `client` from now on; null puts a fresh desktop client in its place.
    static void SetCurrent(std::unique_ptr<AnalyticsClient> client);

    /// Checks the client's dependencies, repairing what it can; `done` gets the status in a later
    /// frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Whether the client collects what it collects by itself.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    /// Whether the push token is registered as the client starts.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

    /// The push token the messaging service gave the device.
    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace platform
