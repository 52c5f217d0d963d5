#include "platform/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/exit_error.h"
#include "platform/sprite.h"

namespace platform {
namespace {

// A texture unused for this many frames is freed (texts change often; pictures rarely).
constexpr int64_t kKeepFrames = 120;

SDL_Surface* Rasterise(const Sprite& sprite, int width, int height) {
    if (!sprite.vector) return IMG_Load(sprite.file.c_str());
    SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    return surface;
}

template <class Map>
void FreeUnused(Map& entries, int64_t frame) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = entries.erase(it);
    }
}

/// Drawn sizes change every frame while a picture grows or shrinks: SVGs are rasterised at the
/// next of eight sizes per doubling and scaled from there, so a tween costs a few rasterisations.
std::pair<int, int> Bucket(int width, int height) {
    const int larger = std::max({width, height, 1});
    const double steps = std::ceil(std::log2(static_cast<double>(larger)) * 8) / 8;
    const double factor = std::exp2(steps) / larger;
    return {std::max(1, static_cast<int>(std::lround(width * factor))),
            std::max(1, static_cast<int>(std::lround(height * factor)))};
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : pictures_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : keyed_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Picture(const Sprite& sprite, int width, int height) {
    // A PNG is one texture whatever its drawn size.
    const auto [w, h] = sprite.vector ? Bucket(width, height) : std::pair{0, 0};
    const auto key = std::make_tuple(sprite.file, w, h);
    if (auto found = pictures_.find(key); found != pictures_.end()) return Touch(found->second);
    SDL_Surface* surface = Rasterise(sprite, w, h);
    if (!surface) throw BadInput(sprite.file + ": cannot be drawn: " + IMG_GetError());
    return Store(pictures_[key], surface);
}

SDL_Texture* TextureCache::Touch(Entry& entry) {
    entry.lastUsed = frame_;
    return entry.texture;
}

SDL_Texture* TextureCache::Store(Entry& entry, SDL_Surface* surface) {
    entry.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    if (surface) SDL_FreeSurface(surface);
    return Touch(entry);
}

void TextureCache::EndFrame() {
    ++frame_;
    FreeUnused(pictures_, frame_);
    FreeUnused(keyed_, frame_);
}

}  // namespace platform
