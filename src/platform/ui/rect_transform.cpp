/*
 * Turns anchors, pivot and size into a transform position, and the transform back into rectangles
 * for drawing and picking. UpdateLayout writes the pivot's place and remembers it in `laidOut_`; a
 * local position that differs later means something else moved the transform, and that move is
 * taken into `anchoredPosition_`. CanvasArea and ScreenArea read the transform, so layout must run
 * before them for changed anchors to show. Sizes come from the parent's space, worked out upwards
 * through the parents unless the caller passes it down.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {

RectTransform::Space RectTransform::SpaceOf(const GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>())
        return std::pair{rect->rectSize(), rect->pivot};
    if (auto* root = object.GetComponent<Canvas>())
        return std::pair{root->size(), Vector2{0.5f, 0.5f}};
    return std::nullopt;
}

RectTransform::Space RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return std::nullopt;
    return SpaceOf(parent->gameObject());
}

Vector2 RectTransform::rectSize() const {
    return RectSizeIn(ParentRect());
}

Vector2 RectTransform::RectSizeIn(const Space& parent) const {
    if (!parent) return sizeDelta_;
    const Vector2 parentSize = parent->first;
    // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -20 give 780; with both anchors at
    // 0.5 the span is 0 and sizeDelta is the whole width.
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta_.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta_.y};
}

Vector2 RectTransform::AnchorOffset(const Space& parent) const {
    if (!parent) return {};
    const auto [parentSize, parentPivot] = *parent;
    // The pivot picks the point between the anchors. In a parent 800 wide with pivot 0.5, anchors
    // 0 and 1 and pivot 0 give (0 - 0.5) × 800 = -400.
    const Vector2 reference{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                            anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {(reference.x - parentPivot.x) * parentSize.x,
            (reference.y - parentPivot.y) * parentSize.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    if (laidOut_ && !(local == *laidOut_)) return local.xy() - AnchorOffset(ParentRect());
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    // Forgets the last layout, or UpdateLayout would take a pending move of the transform as newer
    // and overwrite the position just set.
    laidOut_.reset();
    UpdateLayout();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::UpdateLayout() {
    UpdateLayout(ParentRect());
}

void RectTransform::UpdateLayout(const Space& parent) {
    const Vector3 local = transform().localPosition();
    const Vector2 offset = AnchorOffset(parent);
    // With an offset of -400 and a last layout at -380, a tween to -350 makes the anchored
    // position 50 instead of 20.
    if (laidOut_ && !(local == *laidOut_)) anchoredPosition_ = local.xy() - offset;
    const Vector3 placed{offset.x + anchoredPosition_.x, offset.y + anchoredPosition_.y, local.z};
    transform().SetLocalPosition(placed);
    laidOut_ = placed;
}

RectTransform::Area RectTransform::CanvasArea() const {
    const Vector3 scale = transform().lossyScale();
    const Vector2 size = rectSize();
    const Vector2 scaled{size.x * scale.x, size.y * scale.y};
    const Vector3 at = transform().position();
    // The position is the pivot's, so the corner lies back from it by the pivot's share of the
    // scaled size.
    return {{at.x - pivot.x * scaled.x, at.y - pivot.y * scaled.y}, scaled};
}

RectTransform::Area RectTransform::ScreenArea() const {
    const Canvas* root = canvas();
    if (!root) return {};
    const Area area = CanvasArea();
    // Canvas y grows upwards and screen y downwards, so the screen's top-left is the canvas rect's
    // bottom plus its height.
    const Vector2 topLeft = root->ToScreen({area.min.x, area.min.y + area.size.y});
    const float scale = root->scaleFactor();
    return {topLeft, {area.size.x * scale, area.size.y * scale}};
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

}  // namespace platform
