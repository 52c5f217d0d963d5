#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

namespace platform {

/// Textures turned, mirrored, slanted or resized once and kept, for a software renderer: it
/// copies a texture at its own size many times faster than it scales, turns or maps one onto
/// triangles (which it does through temporary surfaces on every call), and a copy at its own
/// size lands on the same pixels however a frame is split into regions. Angles are kept to
/// whole degrees and corners to whole pixels, which a figure's swinging part shows no
/// difference for.
class TurnedTextures {
public:
    explicit TurnedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedTextures();
    TurnedTextures(const TurnedTextures&) = delete;
    TurnedTextures& operator=(const TurnedTextures&) = delete;

    /// `source` drawn `width` × `height` pixels large, turned clockwise by `degrees` about its
    /// centre and mirrored by `flip`, as a texture the size of the box it fills (transparent
    /// around it); `source` itself when that changes nothing.
    SDL_Texture* Turned(SDL_Texture* source, int width, int height, double degrees,
                        SDL_RendererFlip flip);
    /// `source` mapped onto four corners (top-left, top-right, bottom-right, bottom-left) given
    /// in whole pixels from the first, as a texture of the box around them whose top-left is
    /// at `boxOffset` from the first corner.
    SDL_Texture* Slanted(SDL_Texture* source, const std::array<SDL_Point, 3>& corners,
                         SDL_Point& boxOffset);
    /// Frees what was made from `source`, which is about to be freed.
    void Forget(SDL_Texture* source);
    /// Frees what no frame asked for in the last few seconds.
    void EndFrame();

private:
    enum class Kind : int { Turned, Slanted };
    using Key = std::tuple<SDL_Texture*, Kind, std::array<int, 6>>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    template <class Make>
    SDL_Texture* Find(const Key& key, Make&& make);
    /// A transparent target texture of `width` × `height` that `draw` draws `source` on,
    /// copied as it is, see-through pixels included; the tint comes when it is drawn.
    template <class Draw>
    SDL_Texture* Made(SDL_Texture* source, int width, int height, Draw&& draw) const;

    SDL_Renderer* renderer_;
    int64_t frame_ = 0;
    std::map<Key, Entry> made_;
};

}  // namespace platform
