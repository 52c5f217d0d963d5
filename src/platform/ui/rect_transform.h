#pragma once
#include <optional>

#include "platform/base/vector.h"
#include "platform/core/component.h"

namespace platform {

class Canvas;

/// An interface object's rectangle, laid out inside its parent's rect by anchors and a pivot.
///
/// The anchors are two points of the parent's rect (0–1 on each axis); the rect spans
/// parentSize × (anchorMax − anchorMin) + sizeDelta, and its pivot sits `anchoredPosition` away
/// from the anchors' reference point. The transform's local position is kept equal to the
/// pivot's place in the parent, so a tween that moves the transform moves the rect.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    /// The size beyond what the anchors span (all of the size when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// Fills the parent's rect.
    void Stretch();

    /// The rect's size in its own units.
    Vector2 rectSize() const;

    /// The rect in canvas units, scale included: left-bottom corner and size.
    struct Area {
        Vector2 min;
        Vector2 size;
        /// Whether the point is on the rect, edges included. An empty rect (a control scaled to
        /// nothing, hidden that way) holds no point, not even its own corner.
        bool Contains(Vector2 point) const {
            return size.x > 0 && size.y > 0 && point.x >= min.x && point.y >= min.y &&
                   point.x <= min.x + size.x && point.y <= min.y + size.y;
        }
    };
    Area CanvasArea() const;
    /// The rect in screen pixels: top-left corner and size.
    Area ScreenArea() const;
    /// The canvas this rect is drawn on, or null.
    Canvas* canvas() const;

    /// Moves the transform to where the anchors put the pivot (adopting a move made to the
    /// transform since the last layout). Canvas::UpdateLayout runs it for the whole tree.
    void UpdateLayout();

    /// The size and pivot of the space children are laid out in.
    using Space = std::optional<std::pair<Vector2, Vector2>>;
    /// The space an object gives its children: its rect's, or the canvas's size when it is the
    /// canvas; none otherwise.
    static Space SpaceOf(const GameObject& object);
    /// UpdateLayout inside `parent`, the space of this object's parent, when it is known (a
    /// layout of the whole tree passes it down instead of working it out for every rect).
    void UpdateLayout(const Space& parent);
    /// This rect's size inside `parent`, its parent's space.
    Vector2 RectSizeIn(const Space& parent) const;

private:
    /// The parent's size and pivot, or the canvas's size when the parent is the canvas.
    Space ParentRect() const;
    Vector2 AnchorOffset(const Space& parent) const;

    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    std::optional<Vector3> laidOut_;  ///< the local position the last layout wrote
};

}  // namespace platform
