#pragma once
#include "platform/physics/collider_2d.h"

namespace platform {

/// A rectangle around the collider's offset, turning and scaling with its object.
class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in the object's own space.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

private:
    std::unique_ptr<b2Shape> MakeShape(const ShapePlacement& placement) const override;

    Vector2 size_{1, 1};
};

}  // namespace platform
