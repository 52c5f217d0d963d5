#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/base/exit_error.h"
#include "platform/render/picture_cache_disk.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

/// Marks the textures that have no see-through pixel.
char kOpaqueMark = 0;

// A texture unused for this many frames is freed (texts change often; pictures rarely).
constexpr int64_t kKeepFrames = 120;
/// A figure's part is kept through the slowest of its animations, which may not reach a size
/// again for several seconds.
constexpr int64_t kKeepPartFrames = 1800;

std::atomic<int64_t> rasterisations = 0;

using SizedFile = std::tuple<std::string, int, int>;

/// Pictures rasterised ahead of their first draw, and the size each file was last rasterised at;
/// shared by every cache and the thread that prepares pictures.
struct Prepared {
    std::mutex mutex;
    std::map<SizedFile, SDL_Surface*> surfaces;
    std::map<std::string, std::pair<int, int>> lastSizes;
    bool noting = false;
    std::vector<PictureCacheDisk::PictureSize> noted;
    ~Prepared() {
        for (auto& [key, surface] : surfaces) SDL_FreeSurface(surface);
    }
};

Prepared& Shared() {
    static Prepared prepared;
    return prepared;
}

/// The prepared pixels of `key`, handed over to the caller; null when none were prepared.
SDL_Surface* TakePrepared(const SizedFile& key) {
    Prepared& prepared = Shared();
    const std::lock_guard lock(prepared.mutex);
    prepared.lastSizes[std::get<0>(key)] = {std::get<1>(key), std::get<2>(key)};
    const auto found = prepared.surfaces.find(key);
    if (found == prepared.surfaces.end()) return nullptr;
    SDL_Surface* surface = found->second;
    prepared.surfaces.erase(found);
    return surface;
}

bool Opaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    if (SDL_MUSTLOCK(surface)) return false;
    const Uint32 alpha = surface->format->Amask;
    const int bytes = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        // Four bytes a pixel (every picture the cache keeps): read whole words, which the
        // compiler can test several at a time; a full-screen background is half a million pixels.
        if (bytes == 4) {
            Uint32 all = alpha;
            for (int x = 0; x < surface->w; ++x) {
                Uint32 pixel = 0;
                std::memcpy(&pixel, row + x * 4, 4);
                all &= pixel;
            }
            if ((all & alpha) != alpha) return false;
            continue;
        }
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * bytes, static_cast<size_t>(bytes));
            if ((pixel & alpha) != alpha) return false;
        }
    }
    return true;
}

/// A picture rasterised at another size this recently is taken to be growing or shrinking.
constexpr int64_t kSettleFrames = 30;

/// While a picture grows or shrinks its drawn size changes every frame: it is then rasterised at
/// the next of eight sizes per doubling and scaled from there, so a tween costs a few
/// rasterisations. Once it settles it is rasterised at its exact size again, which the software
/// renderer copies many times faster than it scales.
std::pair<int, int> Bucket(int width, int height) {
    const int larger = std::max({width, height, 1});
    const double steps = std::ceil(std::log2(static_cast<double>(larger)) * 8) / 8;
    const double factor = std::exp2(steps) / larger;
    return {std::max(1, static_cast<int>(std::lround(width * factor))),
            std::max(1, static_cast<int>(std::lround(height * factor)))};
}

/// The next of eight sizes per doubling at or above `side`.
int StepUp(int side) {
    const double steps = std::ceil(std::log2(static_cast<double>(std::max(side, 1))) * 8) / 8;
    return std::max(side, static_cast<int>(std::lround(std::exp2(steps))));
}

SDL_Surface* ToTargetFormat(SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), turned_(renderer) {
    SDL_RendererInfo info{};
    turnsInAdvance_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : pictures_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : parts_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : keyed_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Picture(const Sprite& sprite, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A PNG is one texture whatever its drawn size.
    if (!sprite.vector) width = height = 0;
    const auto exact = std::make_tuple(sprite.file, width, height);
    if (auto found = pictures_.find(exact); found != pictures_.end()) return Touch(found->second);
    auto key = exact;
    auto [last, first] = lastRasterised_.try_emplace(sprite.file, frame_);
    int64_t& rasterised = last->second;
    if (sprite.vector && !first && frame_ - rasterised < kSettleFrames) {
        const auto [w, h] = Bucket(width, height);
        key = std::make_tuple(sprite.file, w, h);
        if (auto found = pictures_.find(key); found != pictures_.end()) return Touch(found->second);
    }
    rasterised = frame_;
    return Store(pictures_[key], Rasterise(sprite, std::get<1>(key), std::get<2>(key)));
}

SDL_Texture* TextureCache::Part(const Sprite& sprite, int width, int height) {
    if (!sprite.vector) return Picture(sprite, width, height);
    // Each side steps on its own: a part squashed and stretched reaches few sizes either way.
    const auto key = std::make_tuple(sprite.file, StepUp(width), StepUp(height));
    if (auto found = parts_.find(key); found != parts_.end()) return Touch(found->second);
    return Store(parts_[key], Rasterise(sprite, std::get<1>(key), std::get<2>(key)));
}

SDL_Surface* TextureCache::Rasterise(const Sprite& sprite, int width, int height) {
    // Pictures made from bytes (downloads, the blank of a refused one) have no resource path a
    // later run could load them by.
    if (!sprite.bytes && !sprite.path.empty()) Note({sprite.path, width, height});
    if (SDL_Surface* ready = TakePrepared({sprite.file, width, height})) return ready;
    return RasteriseNow(sprite, width, height);
}

SDL_Surface* TextureCache::RasteriseNow(const Sprite& sprite, int width, int height) {
    if (SDL_Surface* kept = PictureCacheDisk::Load(sprite, width, height)) return kept;
    ++rasterisations;
    SDL_Surface* surface = sprite.Rasterise(width, height);
    if (!surface) throw BadInput(sprite.file + ": cannot be drawn: " + IMG_GetError());
    surface = ToTargetFormat(surface);
    // A PNG is decoded at its own size, whatever was asked: it is not worth keeping.
    if (surface && sprite.vector) PictureCacheDisk::Store(sprite, width, height, *surface);
    return surface;
}

int64_t TextureCache::Rasterisations() {
    return rasterisations;
}

void TextureCache::Prepare(const Sprite& sprite, int width, int height) {
    const SizedFile key{sprite.file, width, height};
    {
        const std::lock_guard lock(Shared().mutex);
        if (Shared().surfaces.contains(key)) return;
    }
    SDL_Surface* surface = RasteriseNow(sprite, width, height);
    const std::lock_guard lock(Shared().mutex);
    auto [entry, added] = Shared().surfaces.try_emplace(key, surface);
    if (!added) SDL_FreeSurface(surface);
}

std::optional<std::pair<int, int>> TextureCache::LastSize(const std::string& file) {
    const std::lock_guard lock(Shared().mutex);
    const auto found = Shared().lastSizes.find(file);
    if (found == Shared().lastSizes.end()) return std::nullopt;
    return found->second;
}

void TextureCache::DropPrepared() {
    Prepared& prepared = Shared();
    const std::lock_guard lock(prepared.mutex);
    for (auto& [key, surface] : prepared.surfaces) SDL_FreeSurface(surface);
    prepared.surfaces.clear();
}

void TextureCache::StartNoting() {
    const std::lock_guard lock(Shared().mutex);
    Shared().noting = true;
    Shared().noted.clear();
}

std::vector<PictureCacheDisk::PictureSize> TextureCache::TakeNoted() {
    const std::lock_guard lock(Shared().mutex);
    Shared().noting = false;
    return std::exchange(Shared().noted, {});
}

void TextureCache::Note(PictureCacheDisk::PictureSize picture) {
    Prepared& prepared = Shared();
    const std::lock_guard lock(prepared.mutex);
    if (prepared.noting && std::ranges::find(prepared.noted, picture) == prepared.noted.end())
        prepared.noted.push_back(std::move(picture));
}

SDL_Texture* TextureCache::Touch(Entry& entry) {
    entry.lastUsed = frame_;
    return entry.texture;
}

SDL_Texture* TextureCache::Store(Entry& entry, SDL_Surface* surface) {
    // In the drawing target's own pixel format, a copy needs no conversion per pixel.
    if (surface) surface = ToTargetFormat(surface);
    entry.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    // An opaque picture (a background) is copied, not blended: much faster in software.
    if (entry.texture) {
        const bool opaque = Opaque(surface);
        SDL_SetTextureUserData(entry.texture, opaque ? &kOpaqueMark : nullptr);
        SDL_SetTextureBlendMode(entry.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (surface) SDL_FreeSurface(surface);
    return Touch(entry);
}

bool TextureCache::IsOpaque(SDL_Texture* texture) {
    return SDL_GetTextureUserData(texture) == &kOpaqueMark;
}

template <class Map>
void TextureCache::FreeUnused(Map& entries, int64_t keepFrames) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame_ - it->second.lastUsed <= keepFrames) {
            ++it;
            continue;
        }
        turned_.Forget(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        it = entries.erase(it);
    }
}

void TextureCache::EndFrame() {
    ++frame_;
    FreeUnused(pictures_, kKeepFrames);
    FreeUnused(parts_, kKeepPartFrames);
    FreeUnused(keyed_, kKeepFrames);
    turned_.EndFrame();
    // Past the settling time an entry changes nothing; pictures made from bytes come and go.
    std::erase_if(lastRasterised_,
                  [&](const auto& last) { return frame_ - last.second >= kSettleFrames; });
}

}  // namespace platform
