#pragma once
#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {

/// An orthographic 2D camera looking down the z axis from its transform's position.
class Camera : public Component {
public:
    /// The first enabled camera of the loaded scenes, or null.
    static Camera* main();

    /// Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// Width over height of the view: the screen's, unless set for a test.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }

    Color backgroundColor = Color::FromBytes(24, 28, 48);

    /// Screen pixels (origin top-left, y down) to world units at z = 0, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// How many screen pixels one world unit spans.
    float PixelsPerUnit() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    float aspectOverride_ = 0;
};

}  // namespace platform
