#include "presentation/random_anim.h"

#include "platform/base/random.h"

namespace Zenthar {

namespace {
constexpr float kMinimumOffset = 0.05f;
}  // namespace

int RandomAnim::randomIndex(int count) {
    return platform::Random::Range(0, count);
}

platform::Vector3 RandomAnim::RandomPositon(platform::Vector3 _postion, float _Deviation) {
    // Two statements, so the x offset is always the first draw of a seeded run.
    const float offsetX = platform::Random::Range(kMinimumOffset, _Deviation);
    const float offsetY = platform::Random::Range(kMinimumOffset, _Deviation);
    return {_postion.x - offsetX, _postion.y - offsetY, 0};
}

}  // namespace Zenthar
