#pragma once
#include <memory>
#include <optional>

#include "platform/base/vector.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/sprite.h"

namespace platform {

/// A picture in the world, centred on its transform, at 100 pixels of the picture per unit.
class SpriteRenderer : public Renderer2D {
public:
    std::shared_ptr<const Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    /// Part of the picture drawn, from its left edge (1: all of it).
    float fillAmount = 1;

    /// The drawn size in local units: the picture's own unless set.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }

    /// The drawn size in world units, scale included.
    Vector2 WorldSize() const;

    void Draw(const DrawContext& context) const override;

private:
    std::optional<Vector2> size_;
};

}  // namespace platform
