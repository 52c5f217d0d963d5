#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

/// Lays out `node` and the tree below it; `parent` is the space of the node's parent. Placing
/// a rect moves it and changes no size, so each space is worked out once, on the way down.
void Layout(Transform& node, const RectTransform::Space& parent) {
    RectTransform::Space space;
    if (auto* rect = node.gameObject().GetComponent<RectTransform>()) {
        rect->UpdateLayout(parent);
        space = std::pair{rect->RectSizeIn(parent), rect->pivot};
    } else {
        space = RectTransform::SpaceOf(node.gameObject());
    }
    for (Transform* child : node.children()) Layout(*child, space);
}

}  // namespace

float Canvas::scaleFactor() const {
    // Blend in log space, so that matching half way between a wide and a tall screen is fair.
    const float byWidth = std::log2(Screen::width() / referenceResolution.x);
    const float byHeight = std::log2(Screen::height() / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

Vector2 Canvas::size() const {
    const float scale = scaleFactor();
    return {Screen::width() / scale, Screen::height() / scale};
}

Vector2 Canvas::ToScreen(Vector2 canvasPoint) const {
    const float scale = scaleFactor();
    return {Screen::width() / 2.0f + canvasPoint.x * scale,
            Screen::height() / 2.0f - canvasPoint.y * scale};
}

Vector2 Canvas::FromScreen(Vector2 screenPoint) const {
    const float scale = scaleFactor();
    return {(screenPoint.x - Screen::width() / 2.0f) / scale,
            (Screen::height() / 2.0f - screenPoint.y) / scale};
}

void Canvas::UpdateLayout() {
    const Transform* parent = transform().parent();
    Layout(transform(), parent ? RectTransform::SpaceOf(parent->gameObject()) : std::nullopt);
}

std::vector<Canvas*> Canvas::All() {
    auto& canvases = Enabled();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> all;
    for (const auto& canvas : canvases) all.push_back(canvas.get());
    std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return all;
}

void Canvas::OnEnable() {
    Enabled().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Canvas>& canvas) { return canvas.get() == this; });
}

}  // namespace platform
