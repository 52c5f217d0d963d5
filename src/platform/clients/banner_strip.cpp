/*
 * Builds the banner as a tree: a kept canvas, a full-width bar on it, a picture in the bar and a
 * label filling the picture. None of them catches taps.
 */
#include "platform/clients/banner_strip.h"

#include "platform/clients/client_ui.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace platform::BannerStrip {
namespace {

constexpr Color kBar{0.12f, 0.12f, 0.16f, 1};
constexpr Color kPicture{0.96f, 0.76f, 0.22f, 1};
constexpr Color kInk{0.16f, 0.12f, 0.05f, 1};

}  // namespace

GameObject* Create(BannerPlacement placement) {
    Canvas* canvas = client_ui::CreateKeptCanvas("BannerStrip", kSortingOrder);
    // Serves as both anchor and pivot height, so the bar lies inside the screen: at 1 it hangs
    // from the top edge, at 0 it stands on the bottom one.
    const float edge = placement == BannerPlacement::Top ? 1.0f : 0.0f;
    const client_ui::Box bar{.anchorMin = {0, edge},
                             .anchorMax = {1, edge},
                             .pivot = {0.5f, edge},
                             .size = {0, kHeight}};
    Image* strip = client_ui::AddImage("Bar", canvas->transform(), kBar, bar, false);
    // 130 units high in a bar of 150, centred, which leaves 10 above and below.
    Image* picture = client_ui::AddImage("Picture", strip->transform(), kPicture,
                                         {.size = {960, kHeight - 20}}, false);
    client_ui::AddText("Text", picture->transform(), "Advertisement", 54, kInk,
                       client_ui::Filling());
    return &canvas->gameObject();
}

}  // namespace platform::BannerStrip
