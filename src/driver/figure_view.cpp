/*
 * Builds a canvas that shows one animated figure on a plain backdrop. ShowFigure loads the figure,
 * then Fit measures it through Outline and sets its scale and position once, so the later poses of
 * the animation do not change the fit. Everything is created under the canvas whose object is
 * returned.
 */
#include "driver/figure_view.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr int kAboveEverything = 1 << 20;
/// The share of the screen's width or height the figure's outline takes.
constexpr float kFill = 0.8f;
const platform::Color kBackdrop = platform::Color::FromBytes(214, 219, 226);

/// The box around everything the skeleton shows, in figure units; empty when it shows nothing.
std::optional<std::pair<platform::Vector2, platform::Vector2>> Outline(
    const platform::Skeleton& skeleton) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // The box starts inside out, so the first corner replaces both limits. If no slot has corners,
    // low.x stays above high.x, which is how the empty case is told below.
    platform::Vector2 low{kFar, kFar};
    platform::Vector2 high{-kFar, -kFar};
    for (const auto& slot : skeleton.slots()) {
        const auto corners = skeleton.Corners(slot);
        if (!corners) continue;
        for (const platform::Vector2 corner : *corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    if (low.x > high.x) return std::nullopt;
    return std::pair{low, high};
}

/// Scales and moves the figure so that its outline fills the screen's middle.
void Fit(platform::RectTransform& rect, const platform::Skeleton& skeleton,
         platform::Vector2 screen) {
    const auto outline = Outline(skeleton);
    // With nothing to measure, the rect keeps the scale and position it was created with.
    if (!outline) return;
    const auto [low, high] = *outline;
    const float perUnit = platform::SkeletonGraphic::kCanvasUnitsPerUnit;
    const platform::Vector2 size = (high - low) * perUnit;
    // The smaller ratio wins, so both sides fit and the proportions hold. A 540x1200 outline on a
    // 1080x1920 canvas has ratios 2 and 1.6, giving a scale of 0.8 * 1.6 = 1.28 and a height of
    // 1536. The floor of 1 keeps a flat outline from dividing by zero.
    const float scale =
        kFill * std::min(screen.x / std::max(size.x, 1.0f), screen.y / std::max(size.y, 1.0f));
    rect.transform().SetLocalScale({scale, scale, 1});
    // Moves the outline's middle, (low + high) / 2, onto the rect's anchor. With perUnit * scale
    // at 100, a low.y of 0 and a high.y of 4 give an offset of -200.
    rect.SetAnchoredPosition((low + high) * (-perUnit * scale / 2));
}

}  // namespace

platform::GameObject* ShowFigure(const std::string& figurePath, const std::string& animation) {
    platform::Canvas* canvas = ui::CreateCanvas("FigureView", kAboveEverything);
    ui::CreateStretched("Backdrop", canvas->transform())
        ->gameObject()
        .AddComponent<platform::Image>()
        ->SetColor(kBackdrop);
    platform::RectTransform* rect = ui::CreateRect("Figure", canvas->transform(), {});
    auto* figure = rect->gameObject().AddComponent<platform::SkeletonGraphic>();
    figure->raycastTarget = false;
    // Set before SetFigure, so that both values are in place when the figure loads.
    figure->startingAnimation = animation;
    figure->startingLoop = true;
    figure->SetFigure(figurePath);
    // Has to follow SetFigure, which provides the skeleton measured here.
    Fit(*rect, *figure->skeleton(), canvas->size());
    return &canvas->gameObject();
}

}  // namespace Zenthar
