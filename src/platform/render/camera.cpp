/*
 * Converts between screen pixels and world units around the camera's position, and keeps enabled
 * cameras in a shared list whose first live entry is the main one. Both conversions use the same
 * scale, taken from the screen height, so they undo each other in x and y.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    auto& cameras = Enabled();
    // Entries whose camera is gone are dropped first, so the front one can be returned.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    return cameras.empty() ? nullptr : cameras.front().get();
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::PixelsPerUnit() const {
    // A screen 600 pixels high with a size of 5 shows 10 units, so 60 pixels each.
    return Screen::height() / (2 * orthographicSize_);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 centre = transform().position();
    const float perUnit = PixelsPerUnit();
    // Screen y runs down, so its offset is subtracted: at 600 high and 60 per unit, y = 0 lies 5
    // units above the centre.
    return {centre.x + (screen.x - Screen::width() / 2.0f) / perUnit,
            centre.y - (screen.y - Screen::height() / 2.0f) / perUnit, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = transform().position();
    const float perUnit = PixelsPerUnit();
    return {Screen::width() / 2.0f + (world.x - centre.x) * perUnit,
            Screen::height() / 2.0f - (world.y - centre.y) * perUnit, 0};
}

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& camera) { return camera.get() == this; });
}

}  // namespace platform
