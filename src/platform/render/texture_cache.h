#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/picture_cache_disk.h"
#include "platform/render/turned_textures.h"

namespace platform {

struct Sprite;

/// Textures of one renderer: pictures rasterised once per drawn size, and texts drawn once per
/// content and style. Textures not used for a while are freed.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture at `width` × `height` pixels (SVGs are rasterised at that size; PNGs are
    /// loaded once and scaled when drawn).
    SDL_Texture* Picture(const Sprite& sprite, int width, int height);
    /// A figure's part drawn `width` × `height` pixels large: rasterised at the next of eight
    /// sizes per doubling at or above that size and scaled down when drawn, and kept while the
    /// figure plays, so an animation rasterises each part only at the few sizes it reaches.
    SDL_Texture* Part(const Sprite& sprite, int width, int height);
    /// A texture made from the surface `make` returns (taking ownership), cached under `key`.
    template <class Make>
    SDL_Texture* Keyed(const std::string& key, Make&& make) {
        if (auto found = keyed_.find(key); found != keyed_.end()) return Touch(found->second);
        return Store(keyed_[key], make());
    }

    /// Whether textures are turned, mirrored, slanted and resized once and copied at their own size
    /// (see TurnedTextures): for a software renderer. A GPU turns them as it draws.
    bool TurnsInAdvance() const { return turnsInAdvance_; }
    /// Turned, mirrored, slanted and resized textures made for a software renderer.
    TurnedTextures& turned() { return turned_; }

    /// Whether a texture of this cache shows no see-through pixel (it may then be copied).
    static bool IsOpaque(SDL_Texture* texture);

    /// Frees what no frame asked for in the last few frames.
    void EndFrame();

    /// How many pictures every cache has rasterised (or decoded) since the program started;
    /// pictures read back from the disk cache are not counted.
    static int64_t Rasterisations();

    /// Rasterises `sprite` at `width` × `height` ahead of its first draw (the disk cache read
    /// first) and keeps the pixels until a cache is asked for the picture at that size, which then
    /// only makes a texture of them. Safe to call from another thread than the drawing one.
    static void Prepare(const Sprite& sprite, int width, int height);
    /// The size the picture in `file` was last rasterised at by any cache, if it was.
    static std::optional<std::pair<int, int>> LastSize(const std::string& file);
    /// Frees the prepared pictures no cache has asked for (prepared for a screen not shown).
    static void DropPrepared();

    /// From now on, notes every packaged picture a cache rasterises, reads back or takes
    /// prepared, at the size it asks for: what a frame needed that no texture held.
    static void StartNoting();
    /// What was noted since StartNoting, each picture once; noting stops.
    static std::vector<PictureCacheDisk::PictureSize> TakeNoted();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    SDL_Texture* Touch(Entry& entry);
    SDL_Texture* Store(Entry& entry, SDL_Surface* surface);
    /// The picture rasterised at `width` × `height`, read from the disk cache when it is there.
    /// Throws BadInput when it cannot be drawn.
    static SDL_Surface* Rasterise(const Sprite& sprite, int width, int height);
    /// Adds `picture` to what is noted, while noting.
    static void Note(PictureCacheDisk::PictureSize picture);
    /// As Rasterise, without looking for a prepared picture.
    static SDL_Surface* RasteriseNow(const Sprite& sprite, int width, int height);

    template <class Map>
    void FreeUnused(Map& entries, int64_t keepFrames);

    SDL_Renderer* renderer_;
    bool turnsInAdvance_ = false;
    TurnedTextures turned_;
    int64_t frame_ = 0;
    std::map<std::tuple<std::string, int, int>, Entry> pictures_;
    std::map<std::tuple<std::string, int, int>, Entry> parts_;
    std::map<std::string, Entry> keyed_;
    std::map<std::string, int64_t>
        lastRasterised_;  ///< by file: the frame of its last rasterisation
};

}  // namespace platform
