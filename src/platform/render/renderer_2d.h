#pragma once
#include <string>

#include "platform/base/color.h"
#include "platform/core/component.h"

namespace platform {

struct DrawContext;

/// Base of everything drawn in the world (pictures, shapes, world text). World drawings are
/// sorted by layer, then order, then creation, and drawn under every interface canvas.
class Renderer2D : public Component {
public:
    /// The drawing layer by name (see SortingLayer) and the order within it.
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayer() const { return sortingLayer_; }
    int sortingOrder = 0;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    /// Draws itself; called only while enabled and active.
    virtual void Draw(const DrawContext& context) const = 0;

private:
    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 0;
    Color color_ = Color::White();
};

}  // namespace platform
