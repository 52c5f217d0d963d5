/*
 * Chooses which review client a caller gets: one from the installed factory, else the desktop one,
 * which has no service to ask. The desktop client passes its callbacks through Answer, so they run
 * from the engine's posted calls after the request has returned, not inside it.
 */
#include "platform/clients/in_app_review_client.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

constexpr const char* kNoReviewService = "there is no in-app review on this platform";

/// Runs `answer` in the next frame, as a service's answer arrives; dropped without an engine.
void Answer(std::function<void()> answer) {
    if (Engine::HasCurrent()) Engine::Current().Post(std::move(answer));
}

class DesktopReviewClient : public InAppReviewClient {
public:
    void RequestReviewFlow(RequestDone done) override {
        Answer([done = std::move(done)] { done(std::nullopt, kNoReviewService); });
    }
    void LaunchReviewFlow(const ReviewHandle& /*handle*/, LaunchDone done) override {
        Answer([done = std::move(done)] { done(kNoReviewService); });
    }
};

std::function<std::unique_ptr<InAppReviewClient>()>& Factory() {
    // Built on first use, so SetFactory also works from another file's static initialiser.
    static std::function<std::unique_ptr<InAppReviewClient>()> factory;
    return factory;
}

}  // namespace

std::unique_ptr<InAppReviewClient> InAppReviewClient::Create() {
    if (Factory()) return Factory()();
    return std::make_unique<DesktopReviewClient>();
}

void InAppReviewClient::SetFactory(std::function<std::unique_ptr<InAppReviewClient>()> factory) {
    Factory() = std::move(factory);
}

}  // namespace platform
