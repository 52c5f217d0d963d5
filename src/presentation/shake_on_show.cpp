#include "presentation/shake_on_show.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace Zenthar {
namespace {

// Radians per second of the jitter on each axis: quick, and not in step with each other.
constexpr float kWobbleX = 83;
constexpr float kWobbleY = 61;

}  // namespace

void ShakeOnShow::OnEnable() {
    platform::Transform* shaken = Shaken();
    if (!shaken) return;
    home_ = shaken->localPosition();
    left_ = seconds;
}

void ShakeOnShow::OnDisable() {
    if (shaking()) Settle();
}

void ShakeOnShow::Update() {
    platform::Transform* shaken = Shaken();
    if (!shaken || left_ <= 0) return;
    left_ -= platform::Time::deltaTime();
    if (left_ <= 0) {
        Settle();
        return;
    }
    // A fixed jitter rather than a random one, so a shake draws nothing from the game's seeded
    // random sequence.
    const float reach = strength * left_ / seconds;
    const float elapsed = seconds - left_;
    shaken->SetLocalPosition(home_ + platform::Vector3{reach * std::sin(elapsed * kWobbleX),
                                                       reach * std::cos(elapsed * kWobbleY), 0});
}

platform::Transform* ShakeOnShow::Shaken() const {
    platform::GameObject* object = target.get();
    return object ? &object->transform() : nullptr;
}

void ShakeOnShow::Settle() {
    left_ = 0;
    if (platform::Transform* shaken = Shaken()) shaken->SetLocalPosition(home_);
}

}  // namespace Zenthar
