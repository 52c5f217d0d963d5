/*
 * Spins two images in opposite directions by an angle scaled to the frame time, so their speed
 * does not follow the frame rate.
 */
#include "presentation/light_rays.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace Zenthar::LightRays {
namespace {

void TurnBy(platform::Image* light, float degrees) {
    if (!light) return;
    platform::Transform& transform = light->transform();
    platform::Vector3 angles = transform.localEulerAngles();
    angles.z += degrees;
    transform.SetLocalEulerAngles(angles);
}

}  // namespace

void Turn(platform::Image* light1, platform::Image* light2) {
    // A frame of 0.02 seconds gives 1.98 degrees, added to one ray and taken from the other.
    const float turn = kDegreesPerSecond * platform::Time::deltaTime();
    TurnBy(light1, turn);
    TurnBy(light2, -turn);
}

}  // namespace Zenthar::LightRays
