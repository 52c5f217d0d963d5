/*
 * Holds the current analytics client and supplies the desktop default, which ignores the
 * collection and token settings and answers the dependency check through the engine's queue.
 */
#include "platform/clients/analytics_client.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

class DesktopAnalyticsClient : public AnalyticsClient {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        // Without an engine there is nothing to post to, and `done` is never called.
        if (!Engine::HasCurrent()) return;
        // Posted rather than called here, so the caller returns before its answer arrives.
        Engine::Current().Post([done = std::move(done)] { done(DependencyStatus::Available); });
    }
    void SetAnalyticsCollectionEnabled(bool /*enabled*/) override {}
    void SetTokenRegistrationOnInitEnabled(bool /*enabled*/) override {}
};

std::unique_ptr<AnalyticsClient>& Slot() {
    static std::unique_ptr<AnalyticsClient> client;
    return client;
}

}  // namespace

AnalyticsClient& AnalyticsClient::Current() {
    if (!Slot()) Slot() = std::make_unique<DesktopAnalyticsClient>();
    return *Slot();
}

void AnalyticsClient::SetCurrent(std::unique_ptr<AnalyticsClient> client) {
    Slot() = std::move(client);
}

}  // namespace platform
