/*
 * Computes angles between objects, points on a straight line and sizes scaled to the screen,
 * keeping no state between calls. GetAngleFromTwoPosition picks a plane and hands over to the z or
 * y variant; both pass the offset between the two positions to FacingAngle, which folds the angle
 * with Get360Angle and negates it.
 */
#include <cmath>
#include <numbers>

#include "platform/core/transform.h"
#include "platform/render/screen.h"
#include "presentation/utils.h"

namespace Core::Util {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr float kReferenceWidth = 800;
constexpr float kReferenceHeight = 480;

/// The angle, in [−360, 0], that turns something facing along `forward` toward the offset
/// (`across`, `forward`); clockwise turns are negative.
float FacingAngle(float across, float forward) {
    // atan2 gets the sideways part first, so 0 lies along `forward` and not along +x. An offset of
    // (1, 0) gives 90 and returns −90; (−1, 0) gives −90, is folded to 270 and returns −270.
    return -Utils::Get360Angle(std::atan2(across, forward) * kDegreesPerRadian);
}

}  // namespace

float Utils::GetYInVectorIntoTwoPoint(platform::Vector3 a, platform::Vector3 b, float x) {
    // The two points must differ in x, because the slope divides by that difference.
    const float slope = (b.y - a.y) / (b.x - a.x);
    return a.y + slope * (x - a.x);
}

float Utils::Get2DRotationToward(platform::Vector3 targetPos, platform::Vector3 fromPos) {
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * kDegreesPerRadian;
}

float Utils::GetZangleFromTwoPosition(const platform::Transform* fromTrans,
                                      const platform::Transform* toTrans) {
    if (!fromTrans || !toTrans) return 0;
    const platform::Vector3 offset = toTrans->position() - fromTrans->position();
    return FacingAngle(offset.x, offset.y);
}

float Utils::GetYangleFromTwoPosition(const platform::Transform* fromTrans,
                                      const platform::Transform* toTrans) {
    if (!fromTrans || !toTrans) return 0;
    const platform::Vector3 offset = toTrans->position() - fromTrans->position();
    return FacingAngle(offset.x, offset.z);
}

float Utils::GetAngleFromTwoPosition(const platform::Transform* fromTrans,
                                     const platform::Transform* toTrans, AXIS axisMove) {
    switch (axisMove) {
        case AXIS::X_AND_Y:
            return GetZangleFromTwoPosition(fromTrans, toTrans);
        case AXIS::X_AND_Z:
            return GetYangleFromTwoPosition(fromTrans, toTrans);
    }
    // Reached only when a number outside the two named planes was cast to AXIS.
    return 0;
}

float Utils::Get360Angle(float angle) {
    // Whole turns come off exactly; as with adding or subtracting 360 one turn at a time, a
    // positive multiple of 360 ends on 360 and a negative one on 0.
    if (angle > 360) {
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0 ? 360 : rest;
    }
    if (angle < 0) {
        // fmod keeps the sign of the dividend: −450 leaves −90, which becomes 270.
        const float rest = std::fmod(angle, 360.0f);
        return rest == 0 ? 0 : rest + 360;
    }
    return angle;
}

float Utils::ResizeWidth(float width) {
    return width * static_cast<float>(platform::Screen::width()) / kReferenceWidth;
}

float Utils::ResizeHeight(float height) {
    return height * static_cast<float>(platform::Screen::height()) / kReferenceHeight;
}

}  // namespace Core::Util
