#pragma once
#include <vector>

#include "platform/base/vector.h"
#include "platform/core/component.h"

namespace platform {

/// The root of an interface drawn over the world. Its units are those of a reference screen
/// (1080×1920); the real screen scales them by matching its width, its height, or between.
/// The canvas object stands at the origin; an interface object's transform position is its
/// pivot in canvas units from the screen's centre, y up.
class Canvas final : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height, between blends the two.
    float matchWidthOrHeight = 0;
    /// Canvases draw in this order, higher on top.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The whole screen in canvas units.
    Vector2 size() const;

    /// Canvas units (from the centre, y up) to screen pixels (from the top-left, y down), and back.
    Vector2 ToScreen(Vector2 canvasPoint) const;
    Vector2 FromScreen(Vector2 screenPoint) const;

    /// Brings every rect under the canvas up to date with its anchors.
    void UpdateLayout();

    /// Enabled canvases, in drawing order.
    static std::vector<Canvas*> All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
