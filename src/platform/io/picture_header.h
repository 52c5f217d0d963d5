#pragma once
#include <optional>
#include <string_view>

namespace platform {

/// The kinds of encoded picture the engine reads.
enum class PictureFormat { Png, Jpeg, Svg };

/// What an encoded picture's header says, read without decoding it.
struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    int width = 0;  ///< 0 when the header names no size (an SVG without width)
    int height = 0;
};

/// The format and natural size of an encoded picture from its first bytes: a PNG's header chunk,
/// a JPEG's frame header, an SVG root's width and height. Empty for anything else. Decoding a
/// picture only to learn its size would cost time, and memory without bound for outside data.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

}  // namespace platform
