#include "platform/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>

#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/io/picture_header.h"
#include "platform/io/resource_cache.h"
#include "platform/io/resources.h"
#include "platform/io/svg_check.h"

namespace platform {
namespace {

/// Logs a refused picture, once for each place it came from: a download may be tried again.
void LogRefusal(const std::string& source, const std::string& reason) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    const std::lock_guard lock(mutex);
    if (logged.insert(source).second)
        Log::Warning("{}: picture refused, not shown: {}", source, reason);
}

/// A picture of the given size that draws nothing, in place of a refused one.
std::shared_ptr<const std::string> Blank(int width, int height) {
    return std::make_shared<const std::string>(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
        "\" height=\"" + std::to_string(height) + "\"/>");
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
    // The size comes from the header, without decoding: rasterising a full-screen SVG only to
    // learn its size would cost a large part of the start-up.
    const std::string bytes = Resources::ReadFile(*file);
    const auto header = ReadPictureHeader(bytes);
    const PictureFormat expected = sprite->vector ? PictureFormat::Svg : PictureFormat::Png;
    if (header && header->format == expected) {
        sprite->width = header->width;
        sprite->height = header->height;
    }
    if (sprite->width <= 0 || sprite->height <= 0)
        throw BadInput(sprite->file + ": picture without a size (an SVG needs width and height)");
    // An overlay's file is checked like a download; our own art passes at negligible cost.
    if (const auto refusal = sprite->vector ? SvgRefusal(bytes) : std::nullopt) {
        LogRefusal(sprite->file, *refusal);
        sprite->bytes = Blank(sprite->width, sprite->height);
    }
    return sprite;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    static ResourceCache<Sprite> loaded;
    return loaded.Get(path, [&] { return Read(path); });
}

SDL_Surface* Sprite::Rasterise(int drawnWidth, int drawnHeight) const {
    SDL_RWops* source = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))
                              : SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface =
        vector ? IMG_LoadSizedSVG_RW(source, drawnWidth, drawnHeight) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    return surface;
}

std::shared_ptr<const Sprite> Sprite::FromBytes(std::string bytes, const std::string& source) {
    if (bytes.size() > kMaxEncodedBytes) return nullptr;
    // The size is checked before decoding: a small file may claim an enormous picture.
    const auto header = ReadPictureHeader(bytes);
    if (!header) return nullptr;
    auto fits = [](int side) { return side > 0 && side <= kMaxSide; };
    if (!fits(header->width) || !fits(header->height)) return nullptr;
    const bool vector = header->format == PictureFormat::Svg;
    // Checked before the first rasterisation, which is where a hostile document would hang.
    if (const auto refusal = vector ? SvgRefusal(bytes) : std::nullopt) {
        LogRefusal(source, *refusal);
        return nullptr;
    }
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
