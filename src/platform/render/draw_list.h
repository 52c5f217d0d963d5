#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

/// One frame's drawing calls, recorded before any reaches the renderer, so that the frame can be
/// drawn whole or only where it differs from the frame before (see DamagedRegions). Each call
/// carries everything it draws with (texture, tint, blend mode, clip), so replaying the list
/// issues the same calls to SDL as drawing them at once would.
class DrawList {
public:
    struct Command {
        enum class Kind : uint8_t { Fill, Copy, CopyTurned, Triangles };
        Kind kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        SDL_Color color{255, 255, 255, 255};  ///< a fill's colour, or the texture's tint
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        bool wholeSource = true;
        SDL_Rect source{};
        SDL_FRect target{};
        double degrees = 0;  ///< clockwise, as SDL turns
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        uint32_t firstVertex = 0;  ///< Triangles: where its vertices and indices start
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        SDL_Rect clip{};    ///< the pixels it may draw on
        SDL_Rect bounds{};  ///< the pixels it may change: inside the clip, empty when none
    };

    /// Starts a new frame on an output of `width` × `height` pixels.
    void Clear(int width, int height);
    /// Later calls draw only inside `clip` (in output pixels).
    void SetClip(const SDL_Rect& clip) { clip_ = clip; }

    void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend);
    /// `source` null copies the whole texture.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& target, SDL_Color tint,
              SDL_BlendMode blend);
    void CopyTurned(SDL_Texture* texture, const SDL_FRect& target, double degrees,
                    SDL_RendererFlip flip, SDL_Color tint, SDL_BlendMode blend);
    /// Textured triangles; the vertices carry the tint, the texture draws untinted.
    void Triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                   const int* indices, int indexCount, SDL_BlendMode blend);

    /// Issues every call that may change a pixel of `region`, drawing only inside it.
    void Replay(SDL_Renderer* renderer, const SDL_Rect& region) const;

    const std::vector<Command>& commands() const { return commands_; }
    SDL_Rect output() const { return {0, 0, width_, height_}; }
    /// Whether two calls draw the same pixels (their geometry compared through their lists).
    bool Same(const Command& mine, const DrawList& other, const Command& theirs) const;

private:
    void Add(Command command, const SDL_FRect& reach);
    void Issue(SDL_Renderer* renderer, const Command& command) const;

    int width_ = 0;
    int height_ = 0;
    SDL_Rect clip_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
