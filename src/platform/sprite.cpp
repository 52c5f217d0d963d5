#include "platform/sprite.h"

#include <cmath>
#include <map>
#include <regex>
#include <tuple>

#include "platform/exit_error.h"
#include "platform/resources.h"

namespace platform {
namespace {

/// A number attribute of the SVG's root element ("width", "height"), or 0.
int SvgAttribute(const std::string& text, const std::string& name) {
    const std::regex pattern("<svg[^>]*\\s" + name + "\\s*=\\s*[\"']([0-9.]+)");
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return 0;
    return static_cast<int>(std::lround(std::stod(match[1].str())));
}

/// The natural size of a picture from its header, without decoding it: an SVG's root width and
/// height, a PNG's header chunk. Rasterising a full-screen SVG only to learn its size would
/// cost a large part of the start-up.
std::pair<int, int> NaturalSize(const std::string& file, bool vector) {
    const std::string text = Resources::ReadFile(file);
    if (vector) return {SvgAttribute(text, "width"), SvgAttribute(text, "height")};
    if (text.size() < 24 || text.compare(1, 3, "PNG") != 0) return {0, 0};
    auto big = [&](size_t at) {
        return static_cast<int>((static_cast<unsigned char>(text[at]) << 24) |
                                (static_cast<unsigned char>(text[at + 1]) << 16) |
                                (static_cast<unsigned char>(text[at + 2]) << 8) |
                                static_cast<unsigned char>(text[at + 3]));
    };
    return {big(16), big(20)};
}

std::shared_ptr<const Sprite> Read(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    auto file = Resources::Find(path, ".svg");
    sprite->vector = file.has_value();
    if (!file) file = Resources::Find(path, ".png");
    if (!file) throw BadInput(Resources::DisplayName(path, ".svg") + ": picture missing");
    sprite->file = file->string();
    std::tie(sprite->width, sprite->height) = NaturalSize(sprite->file, sprite->vector);
    if (sprite->width <= 0 || sprite->height <= 0)
        throw BadInput(sprite->file + ": picture without a size (an SVG needs width and height)");
    return sprite;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const Sprite>> loaded;
    auto& slot = loaded[path];
    if (!slot) slot = Read(path);
    return slot;
}

}  // namespace platform
