#pragma once
#include <string>

#include "platform/base/vector.h"
#include "platform/text/text_layout.h"

namespace platform {

/// Whether `utf8` in `style` fits inside `box` (pixels): no line wider than the box, and the
/// lines, each counted one em tall and a line pitch apart, no taller. Fonts reserve room above
/// and below their letters in different measure (Arabic's the most), so the em, not a font's
/// line height, is what every script is fitted by.
bool FitsInside(const std::string& utf8, const TextStyle& style, Vector2 box);

/// The largest em size from `style.pixelSize` down to `floorPixels` at which `utf8`, wrapped to
/// the width of `box` (pixels), fits inside it; `floorPixels` when even that size does not fit.
/// A style already at or below the floor keeps its size.
int FittingPixelSize(const std::string& utf8, const TextStyle& style, Vector2 box,
                     int floorPixels);

}  // namespace platform
