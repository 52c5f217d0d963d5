#include "platform/text/text_fit.h"

namespace platform {
namespace {

bool FitsAt(const std::string& utf8, TextStyle style, int pixelSize, Vector2 box) {
    style.pixelSize = pixelSize;
    style.maxWidth = box.x;
    return FitsInside(utf8, style, box);
}

}  // namespace

bool FitsInside(const std::string& utf8, const TextStyle& style, Vector2 box) {
    const TextExtent extent = MeasureText(utf8, style);
    const int height = (extent.lineCount - 1) * extent.pitch + style.pixelSize;
    return extent.width <= box.x && height <= box.y;
}

int FittingPixelSize(const std::string& utf8, const TextStyle& style, Vector2 box,
                     int floorPixels) {
    if (style.pixelSize <= floorPixels || FitsAt(utf8, style, style.pixelSize, box))
        return style.pixelSize;
    // Smaller type never needs more room, so a binary search finds the largest size that fits
    // between the floor and the size that failed.
    int fits = floorPixels;
    int fails = style.pixelSize;
    while (fails - fits > 1) {
        const int middle = fits + (fails - fits) / 2;
        (FitsAt(utf8, style, middle, box) ? fits : fails) = middle;
    }
    return fits;
}

}  // namespace platform
