#pragma once
#include <SDL.h>

#include <array>

namespace platform {

/// A picture mapped onto four corners (top-left, top-right, bottom-right, bottom-left) as four
/// triangles around the centre rather than two: SDL's software renderer draws a pair of
/// triangles that make an upright rectangle as a copy, and gets a picture turned a quarter and
/// mirrored wrong that way.
struct QuadFan {
    QuadFan(const std::array<SDL_FPoint, 4>& corners, SDL_Color shade) {
        constexpr std::array<SDL_FPoint, 4> kUv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], shade, kUv[i]};
        const SDL_FPoint centre{(corners[0].x + corners[2].x) / 2,
                                (corners[0].y + corners[2].y) / 2};
        vertices[4] = {centre, shade, {0.5f, 0.5f}};
    }
    std::array<SDL_Vertex, 5> vertices;
    static constexpr std::array<int, 12> kIndices{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
};

}  // namespace platform
