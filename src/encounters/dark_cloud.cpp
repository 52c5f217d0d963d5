#include "encounters/dark_cloud.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Zenthar {
namespace {

constexpr double kStepSeconds = 0.01;
constexpr float kStep = 0.5f;
/// Left of every board's visible area, which ends at about x −2.8.
constexpr float kGoneX = -8;
/// A start a whole number of steps right of the figure ends a hair off it in floating point; so
/// close counts as over it rather than calling for one more step past it.
constexpr float kOver = 0.001f;

float CloudX(const platform::Ref<platform::GameObject>& cloud) {
    return cloud->transform().position().x;
}

void StepLeft(platform::GameObject& cloud) {
    platform::Vector3 at = cloud.transform().position();
    at.x -= kStep;
    cloud.transform().SetPosition(at);
}

}  // namespace

platform::Coroutine SlideCloudIn(platform::Ref<platform::GameObject> cloud,
                                 const platform::Transform* figure) {
    while (cloud && CloudX(cloud) > figure->position().x + kOver) {
        co_await platform::WaitForSeconds(kStepSeconds);
        if (cloud) StepLeft(*cloud);
    }
}

platform::Coroutine SlideCloudOut(platform::Ref<platform::GameObject> cloud) {
    while (cloud && CloudX(cloud) > kGoneX) {
        co_await platform::WaitForSeconds(kStepSeconds);
        if (cloud) StepLeft(*cloud);
    }
}

platform::Coroutine SlideCloudAway(platform::Ref<platform::GameObject> cloud) {
    co_await SlideCloudOut(cloud);
    if (cloud) cloud->SetActive(false);
}

}  // namespace Zenthar
