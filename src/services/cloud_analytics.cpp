/*
 * Brings up the analytics client in steps: Awake settles which instance stays, Start requests the
 * dependency check, and its answer either ends in a logged error or switches the client on and
 * subscribes the handlers. What the handlers receive is only logged.
 */
#include "services/cloud_analytics.h"

#include "platform/base/log.h"
#include "platform/clients/analytics_client.h"
#include "platform/core/instance.h"
#include "services/while_alive.h"

namespace Zenthar {

platform::Ref<Cloud_Analytics> Cloud_Analytics::current;

void Cloud_Analytics::Awake() {
    // Has to happen before Start, which compares this object with current.
    platform::KeepFirstInstance(current, this);
}

void Cloud_Analytics::Start() {
    // A newcomer destroyed in Awake still starts in the frame it goes away in.
    if (current != this) return;
    // The answer comes through a callback, so it is wrapped in case this object is destroyed
    // first.
    platform::AnalyticsClient::Current().CheckAndFixDependencies(
        WhileAlive(this, &Cloud_Analytics::OnDependencies));
}

void Cloud_Analytics::OnDependencies(platform::DependencyStatus status) {
    // Any other status ends the setup: nothing is subscribed, isReady_ stays false and this class
    // does not ask again.
    if (status != platform::DependencyStatus::Available) {
        platform::Log::Error("Could not resolve all analytics dependencies: {}",
                             platform::NameOf(status));
        return;
    }
    platform::AnalyticsClient& client = platform::AnalyticsClient::Current();
    client.SetAnalyticsCollectionEnabled(true);
    client.SetTokenRegistrationOnInitEnabled(true);
    // The handlers fall silent when this object is destroyed.
    client.tokenReceived.AddListener(WhileAlive(this, &Cloud_Analytics::OnTokenReceived));
    client.messageReceived.AddListener(WhileAlive(this, &Cloud_Analytics::OnMessageReceived));
    platform::Log::Info("Messaging initialized");
    isReady_ = true;
}

void Cloud_Analytics::OnTokenReceived(const std::string& token) {
    platform::Log::Info("Received Registration Token: {}", token);
}

void Cloud_Analytics::OnMessageReceived(const platform::PushMessage& message) {
    platform::Log::Info("Received a new message");
    // Notification, sender, link and data are each optional, so a message may log no more than its
    // first line.
    if (message.notification) {
        platform::Log::Info("title: {}", message.notification->title);
        platform::Log::Info("body: {}", message.notification->body);
    }
    if (!message.from.empty()) platform::Log::Info("from: {}", message.from);
    if (message.link) platform::Log::Info("link: {}", *message.link);
    // Keep this check last, since whatever follows it is skipped for messages without data.
    if (message.data.empty()) return;
    platform::Log::Info("data:");
    for (const auto& [key, value] : message.data) platform::Log::Info("  {}: {}", key, value);
}

}  // namespace Zenthar
