#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
enum class DependencyStatus;
struct PushMessage;
}  // namespace platform

namespace Zenthar {

/// Starts the analytics and push-messaging client and logs what it delivers. The first instance
/// is kept: a later one destroys its own object at once.
class Cloud_Analytics : public platform::Component {
public:
    /// The live instance.
    static platform::Ref<Cloud_Analytics> current;

    /// The client's dependencies were available and its handlers are subscribed.
    bool isReady() const { return isReady_; }

    void Awake() override;
    /// Asks the client to check and repair its dependencies.
    void Start() override;

private:
    void OnDependencies(platform::DependencyStatus status);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);

    bool isReady_ = false;
};

}  // namespace Zenthar
