/*
 * Measures where the parts of the loaded level appear on the screen. Starting at the loader's
 * object, it walks down the tree of children, turns each drawn sprite, figure or label into a
 * rectangle in screen pixels through the main camera, and lists it under the object's name. Roads
 * and inactive objects are left out together with all that hangs below them.
 */
#include "support/board_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flow/level_loader.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/text/text_layout.h"

namespace testing_support {
namespace {

using platform::Vector2;

/// Grows from nothing to hold every point added.
struct Bounds {
    // Starts inside out, with min above max, so the first point added sets both corners.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};

    void Add(Vector2 point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    // Looking at x is enough, because Add always moves both axes together.
    bool empty() const { return min.x > max.x; }
};

Vector2 ToScreen(const platform::Camera& camera, platform::Vector3 world) {
    return camera.WorldToScreenPoint(world).xy();
}

Bounds PictureBounds(const platform::SpriteRenderer& picture, const platform::Camera& camera) {
    Bounds bounds;
    if (!picture.sprite || !picture.enabled()) return bounds;
    const Vector2 centre = ToScreen(camera, picture.transform().position());
    // Half the size in pixels: a picture 2 units wide at 100 pixels per unit reaches 100 pixels to
    // each side of its centre.
    const Vector2 half = picture.WorldSize() * (camera.PixelsPerUnit() / 2);
    bounds.Add(centre - Vector2{std::fabs(half.x), std::fabs(half.y)});
    bounds.Add(centre + Vector2{std::fabs(half.x), std::fabs(half.y)});
    return bounds;
}

Bounds FigureBounds(const platform::SkeletonAnimation& figure, const platform::Camera& camera) {
    Bounds bounds;
    const platform::Skeleton* skeleton = figure.skeleton().get();
    if (!skeleton || !figure.enabled()) return bounds;
    // A slot for which the skeleton gives no corners is passed over. The others go from the
    // figure's space to the world and then to the screen, so the figure's own scale and turn are
    // included.
    for (const auto& slot : skeleton->slots())
        if (const auto corners = skeleton->Corners(slot))
            for (const Vector2 corner : *corners)
                bounds.Add(ToScreen(camera, figure.transform().TransformPoint(corner)));
    return bounds;
}

Bounds LabelBounds(const platform::TextMesh& label, const platform::Camera& camera) {
    Bounds bounds;
    if (label.text().empty() || !label.enabled()) return bounds;
    platform::TextStyle style;
    // The text is measured at the size it has on screen: a character size of 0.5 at 100 pixels per
    // unit and scale 1 gives 50 pixels, rounded to a whole number.
    style.pixelSize = static_cast<int>(std::lround(
        label.characterSize * camera.PixelsPerUnit() * label.transform().lossyScale().y));
    style.bold = label.bold;
    const platform::TextExtent extent = platform::MeasureText(label.text(), style);
    const Vector2 centre = ToScreen(camera, label.transform().position());
    const Vector2 half{extent.width / 2.0f, extent.height / 2.0f};
    bounds.Add(centre - half);
    bounds.Add(centre + half);
    return bounds;
}

// The first kind of component found decides, in this order. An object with a disabled sprite gives
// empty bounds even if it also has a label.
Bounds BoundsOf(const platform::GameObject& object, const platform::Camera& camera) {
    if (const auto* picture = object.GetComponent<platform::SpriteRenderer>())
        return PictureBounds(*picture, camera);
    if (const auto* figure = object.GetComponent<platform::SkeletonAnimation>())
        return FigureBounds(*figure, camera);
    if (const auto* label = object.GetComponent<platform::TextMesh>())
        return LabelBounds(*label, camera);
    return {};
}

bool IsRoad(const platform::GameObject& object) {
    return object.name() == "Road" || object.name() == "Direct";
}

void Collect(const platform::GameObject& object, const platform::Camera& camera,
             std::vector<ScreenBox>& boxes) {
    // Returning here also skips the children, so nothing placed under a road gets a box.
    if (!object.activeInHierarchy() || IsRoad(object)) return;
    const Bounds bounds = BoundsOf(object, camera);
    // An object that draws nothing adds no box, but its children are still visited. Boxes hold a
    // corner and a size, not two corners, and a parent comes before its children.
    if (!bounds.empty()) boxes.push_back({object.name(), {bounds.min, bounds.max - bounds.min}});
    for (const platform::Transform* child : object.transform().children())
        Collect(child->gameObject(), camera, boxes);
}

}  // namespace

std::vector<ScreenBox> BoardBoxes() {
    std::vector<ScreenBox> boxes;
    const Zenthar::LevelLoader* loader = Zenthar::LevelLoader::instance.get();
    const platform::Camera* camera = platform::Camera::main();
    // Without a loader, a loaded level or a main camera the list is empty, which looks the same as
    // a board with nothing to draw.
    if (!loader || !loader->obj || !camera) return boxes;
    Collect(*loader->obj, *camera, boxes);
    return boxes;
}

}  // namespace testing_support
