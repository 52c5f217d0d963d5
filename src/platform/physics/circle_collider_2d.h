#pragma once
#include "platform/physics/collider_2d.h"

namespace platform {

/// A disc around the collider's offset; its radius grows with the larger of the object's x and
/// y scales.
class CircleCollider2D final : public Collider2D {
public:
    /// Radius in the object's own space.
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    std::unique_ptr<b2Shape> MakeShape(const ShapePlacement& placement) const override;

    float radius_ = 0.5f;
};

}  // namespace platform
