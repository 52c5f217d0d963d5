#pragma once
#include <string>

#include "platform/base/vector.h"
#include "platform/text/text_layout.h"

namespace platform {

/// The largest em size from `style.pixelSize` down to `floorPixels` at which `utf8`, wrapped to
/// the width of `box` (pixels), fits inside it; `floorPixels` when even that size does not fit.
/// A style already at or below the floor keeps its size.
int FittingPixelSize(const std::string& utf8, const TextStyle& style, Vector2 box,
                     int floorPixels);

}  // namespace platform
