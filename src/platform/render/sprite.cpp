#include "platform/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/base/exit_error.h"
#include "platform/io/picture_header.h"
#include "platform/io/resources.h"

namespace platform {
namespace {

/// The natural size of a packaged picture from its header, without decoding it: rasterising a
/// full-screen SVG only to learn its size would cost a large part of the start-up.
std::pair<int, int> NaturalSize(const std::string& file, bool vector) {
    const auto header = ReadPictureHeader(Resources::ReadFile(file));
    const PictureFormat expected = vector ? PictureFormat::Svg : PictureFormat::Png;
    if (!header || header->format != expected) return {0, 0};
    return {header->width, header->height};
}

/// Whether SDL_image can decode `bytes`: a PNG or JPEG of `width` × `height`, or an SVG (checked
/// at a small size: it is rasterised afresh for every drawn size anyway).
bool Decodes(const std::string& bytes, bool vector, int width, int height) {
    constexpr int kCheckSide = 64;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    SDL_Surface* surface = vector ? IMG_LoadSizedSVG_RW(stream, std::min(width, kCheckSide),
                                                        std::min(height, kCheckSide))
                                  : IMG_Load_RW(stream, 0);
    SDL_RWclose(stream);
    if (!surface) return false;
    const bool sized = vector || (surface->w == width && surface->h == height);
    SDL_FreeSurface(surface);
    return sized;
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

std::shared_ptr<const Sprite> Sprite::FromBytes(std::string bytes) {
    if (bytes.size() > kMaxEncodedBytes) return nullptr;
    // The size is checked before decoding: a small file may claim an enormous picture.
    const auto header = ReadPictureHeader(bytes);
    if (!header) return nullptr;
    auto fits = [](int side) { return side > 0 && side <= kMaxSide; };
    if (!fits(header->width) || !fits(header->height)) return nullptr;
    const bool vector = header->format == PictureFormat::Svg;
    if (!Decodes(bytes, vector, header->width, header->height)) return nullptr;
    static uint64_t made = 0;
    auto sprite = std::make_shared<Sprite>();
    sprite->file = "picture from bytes #" + std::to_string(++made);
    sprite->vector = vector;
    sprite->width = header->width;
    sprite->height = header->height;
    sprite->bytes = std::make_shared<const std::string>(std::move(bytes));
    return sprite;
}

}  // namespace platform
