#include "platform/io/picture_header.h"

#include <cmath>
#include <regex>
#include <string>

namespace platform {
namespace {

int Byte(std::string_view bytes, size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

int BigEndian16(std::string_view bytes, size_t at) {
    return (Byte(bytes, at) << 8) | Byte(bytes, at + 1);
}

/// A PNG starts with its signature and then the header chunk: width and height, 32 bits each.
std::optional<PictureHeader> Png(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n") return std::nullopt;
    auto big32 = [&](size_t at) -> int {
        const unsigned long value = (static_cast<unsigned long>(Byte(bytes, at)) << 24) |
                                    (static_cast<unsigned long>(Byte(bytes, at + 1)) << 16) |
                                    (static_cast<unsigned long>(BigEndian16(bytes, at + 2)));
        return value > 0x7fffffffUL ? 0 : static_cast<int>(value);
    };
    return PictureHeader{PictureFormat::Png, big32(16), big32(20)};
}

bool IsStartOfFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// A JPEG's segments are walked up to the frame header, which holds height and width.
std::optional<PictureHeader> Jpeg(std::string_view bytes) {
    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) return std::nullopt;
        const int marker = Byte(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const size_t length = BigEndian16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, BigEndian16(bytes, at + 7),
                                 BigEndian16(bytes, at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

/// The pattern of a number attribute ("width", "height") of an SVG's root element.
std::regex AttributePattern(const std::string& name) {
    return std::regex("\\s" + name + "\\s*=\\s*[\"']([0-9]{1,9}(\\.[0-9]*)?)");
}

/// The number of the attribute `pattern` finds in the SVG's root element, or 0.
int SvgAttribute(const std::string& root, const std::regex& pattern) {
    std::smatch match;
    if (!std::regex_search(root, match, pattern)) return 0;
    return static_cast<int>(std::lround(std::stod(match[1].str())));
}

/// An SVG's root element: "<svg" up to the first ">" after it.
std::optional<PictureHeader> Svg(std::string_view bytes) {
    // Compiled once: compiling a pattern costs far more than reading a header with it.
    static const std::regex width = AttributePattern("width");
    static const std::regex height = AttributePattern("height");
    const size_t start = bytes.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = bytes.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string root(bytes.substr(start, end - start));
    return PictureHeader{PictureFormat::Svg, SvgAttribute(root, width), SvgAttribute(root, height)};
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
    if (auto png = Png(bytes)) return png;
    if (auto jpeg = Jpeg(bytes)) return jpeg;
    return Svg(bytes);
}

}  // namespace platform
