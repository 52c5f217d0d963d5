#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace platform {

/// Textures turned, mirrored or resized once and kept, for a software renderer: it copies a
/// texture at its own size many times faster than it scales or turns one (which it does
/// through temporary surfaces on every call), and a copy at its own size lands on the same
/// pixels however a frame is split into regions. Angles are kept to whole degrees, which a
/// figure's swinging part shows no difference for.
class TurnedTextures {
public:
    explicit TurnedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedTextures();
    TurnedTextures(const TurnedTextures&) = delete;
    TurnedTextures& operator=(const TurnedTextures&) = delete;

    /// `source` drawn `width` × `height` pixels large, turned clockwise by `degrees` about its
    /// centre and mirrored by `flip`, as a texture the size of the box it fills (transparent
    /// around it); `source` itself when that changes nothing.
    SDL_Texture* Get(SDL_Texture* source, int width, int height, double degrees,
                     SDL_RendererFlip flip);
    /// Frees what was made from `source`, which is about to be freed.
    void Forget(SDL_Texture* source);
    /// Frees what no frame asked for in the last few seconds.
    void EndFrame();

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    SDL_Texture* Make(SDL_Texture* source, int width, int height, int degrees,
                      SDL_RendererFlip flip) const;

    SDL_Renderer* renderer_;
    int64_t frame_ = 0;
    std::map<Key, Entry> turned_;
};

}  // namespace platform
