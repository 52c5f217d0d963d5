#pragma once
#include "platform/clients/ad_mediation_client.h"

namespace platform {

class GameObject;

/// The desktop's banner: a thin picture strip across the top or bottom of the screen, over the
/// game's canvases, kept across scene changes. It takes no taps.
namespace BannerStrip {

/// Above the game's canvases, below the rewarded video.
constexpr int kSortingOrder = (1 << 24) - 1;
/// The strip's height in canvas units: a standard 50-point banner on a 360-point-wide phone.
constexpr float kHeight = 150;

/// Builds the strip at `placement`; returns its root object.
GameObject* Create(BannerPlacement placement);

}  // namespace BannerStrip
}  // namespace platform
