#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What an SVG may hold before it is rasterised. The rasteriser's work grows with the number of
/// elements and with the dashes it cuts along each outline (a dash array of 0.00001 on an icon
/// is millions of dashes, minutes of work); our own art stays far below every limit.
struct SvgLimits {
    static constexpr size_t kMaxBytes = 1 << 20;
    /// Any element may cover the whole picture, a pass over all its pixels (our richest art, the
    /// home background, has 225 elements).
    static constexpr int kMaxElements = 1000;
    static constexpr int kMaxDepth = 32;
    /// The largest width or height of the picture, in pixels.
    static constexpr double kMaxSide = 4096;
    /// The most lengths of one stroke-dasharray (the rasteriser reads no more than eight).
    static constexpr int kMaxDashLengths = 8;
    /// The most dashes of the whole picture, counted along an upper bound of every outline.
    static constexpr double kMaxDashes = 10000;
};

/// Why the SVG `document` must not be rasterised, such as "stroke-dasharray: about 8.5e+07
/// dashes, more than 10000"; empty when it stays within SvgLimits. The document is scanned the
/// way the rasteriser reads it (a tag runs from "<" to the next ">"), and a tag it might read
/// otherwise than this scan is refused rather than guessed at.
std::optional<std::string> SvgRefusal(std::string_view document);

}  // namespace platform
