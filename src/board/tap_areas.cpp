#include "board/tap_areas.h"

#include <algorithm>

namespace Zenthar {
namespace {

// Around the node's centre, in world units: the platform, then the figure over it up to the
// top of its power number, the giant's being the highest.
constexpr TapRect kPlatform{{-0.5f, -0.45f}, {0.5f, 0.35f}};
constexpr TapRect kFigure{{-0.44f, 0.35f}, {0.44f, 2.9f}};

TapRect Placed(const TapRect& rect, platform::Vector2 at) {
    return {rect.min + at, rect.max + at};
}

/// Shrinks `a` and `b` until they no longer overlap, cutting the overlap in half across its
/// shorter side.
void Split(TapRect& a, TapRect& b) {
    const float width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    if (width <= 0 || height <= 0) return;
    if (width <= height) {
        TapRect& left = a.min.x + a.max.x <= b.min.x + b.max.x ? a : b;
        TapRect& right = &left == &a ? b : a;
        const float middle = (std::max(a.min.x, b.min.x) + std::min(a.max.x, b.max.x)) / 2;
        left.max.x = std::min(left.max.x, middle);
        right.min.x = std::max(right.min.x, middle);
        return;
    }
    TapRect& lower = a.min.y + a.max.y <= b.min.y + b.max.y ? a : b;
    TapRect& upper = &lower == &a ? b : a;
    const float middle = (std::max(a.min.y, b.min.y) + std::min(a.max.y, b.max.y)) / 2;
    lower.max.y = std::min(lower.max.y, middle);
    upper.min.y = std::max(upper.min.y, middle);
}

}  // namespace

std::vector<std::vector<TapRect>> TapAreas(const std::vector<platform::Vector2>& nodes) {
    std::vector<std::vector<TapRect>> areas;
    for (platform::Vector2 at : nodes)
        areas.push_back({Placed(kPlatform, at), Placed(kFigure, at)});
    // Shrinking never makes a rectangle meet one it did not meet before: one pass is enough.
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
            for (TapRect& mine : areas[i])
                for (TapRect& theirs : areas[j]) Split(mine, theirs);
    for (size_t i = 0; i < areas.size(); ++i)
        for (TapRect& rect : areas[i]) rect = Placed(rect, platform::Vector2{} - nodes[i]);
    return areas;
}

}  // namespace Zenthar
