#include "platform/render/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

void Tint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(tint.a));
    // An opaque picture is copied unblended, unless this draw fades it.
    const bool copy = TextureCache::IsOpaque(texture) && tint.a >= 1;
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SetColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

int Pixels(float length) {
    return std::max(1, static_cast<int>(std::lround(std::fabs(length))));
}

}  // namespace

void DrawContext::Picture(const Sprite& sprite, Vector2 centre, Vector2 size, float degrees,
                          Color tint, bool flipX, bool flipY) const {
    const Vector2 drawn = size * area.scale;
    if (tint.a <= 0 || drawn.x == 0 || drawn.y == 0) return;
    TextureInOutput(textures->Picture(sprite, Pixels(drawn.x), Pixels(drawn.y)),
                    area.ToOutput(centre), drawn, degrees, tint, flipX, flipY);
}

void DrawContext::TextureInOutput(SDL_Texture* texture, Vector2 centre, Vector2 size, float degrees,
                                  Color tint, bool flipX, bool flipY) const {
    if (!texture) return;
    Tint(texture, tint);
    // A negative size mirrors, as a negative scale does.
    flipX ^= size.x < 0;
    flipY ^= size.y < 0;
    const SDL_FRect target{centre.x - std::fabs(size.x) / 2, centre.y - std::fabs(size.y) / 2,
                           std::fabs(size.x), std::fabs(size.y)};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // The software renderer turns or mirrors through a temporary surface: only when needed.
    if (flip == 0 && std::fmod(degrees, 360.0f) == 0) {
        SDL_RenderCopyF(renderer, texture, nullptr, &target);
        return;
    }
    SDL_RenderCopyExF(renderer, texture, nullptr, &target, -degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void DrawContext::Quad(const Sprite& sprite, const std::array<Vector2, 4>& screenCorners,
                       Color tint) const {
    if (tint.a <= 0) return;
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = area.ToOutput(screenCorners[i]);
    const float width = (corners[1] - corners[0]).magnitude();
    const float height = (corners[3] - corners[0]).magnitude();
    if (width == 0 || height == 0) return;
    SDL_Texture* texture = textures->Part(sprite, Pixels(width), Pixels(height));
    if (!texture) return;
    // A rectangle, turned or mirrored, is a copy: the software renderer copies many times
    // faster than it fills triangles.
    const Vector2 across = corners[1] - corners[0];
    const Vector2 down = corners[3] - corners[0];
    const bool square = std::fabs(across.x * down.x + across.y * down.y) < 0.01f * width * height;
    if (square) {
        // Mirrored, the picture's left-to-right edge runs the other way: turn by its reverse.
        const bool mirrored = across.x * down.y - across.y * down.x < 0;
        const Vector2 edge = mirrored ? Vector2{-across.x, -across.y} : across;
        const float degrees = std::atan2(edge.y, edge.x) * 180 / static_cast<float>(M_PI);
        const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        TextureInOutput(texture, centre, {mirrored ? -width : width, height}, -degrees, tint, false,
                        false);
        return;
    }
    // The vertices carry the tint; a shade left on the shared texture by Picture must not.
    Tint(texture, Color::White());
    const SDL_Color shade{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    const std::array<SDL_FPoint, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // Four triangles around the centre rather than two: SDL's software renderer draws a pair of
    // triangles that make an upright rectangle as a copy, and gets a picture turned a quarter
    // and mirrored wrong that way.
    std::array<SDL_Vertex, 5> vertices;
    for (size_t i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, shade, uv[i]};
    const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    vertices[4] = {{centre.x, centre.y}, shade, {0.5f, 0.5f}};
    const std::array<int, 12> indices{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    // An opaque picture is copied unblended; a translucent tint needs blending, for this draw.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    if (tint.a < 1) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_SetTextureBlendMode(texture, mode);
}

void DrawContext::PictureFilled(const Sprite& sprite, Vector2 screenTopLeft, Vector2 screenSize,
                                float fill, bool horizontal, Color tint) const {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0 || tint.a <= 0) return;
    const Vector2 topLeft = area.ToOutput(screenTopLeft);
    const Vector2 size = screenSize * area.scale;
    SDL_Texture* texture = textures->Picture(sprite, Pixels(size.x), Pixels(size.y));
    if (!texture) return;
    Tint(texture, tint);
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Rect source{0, 0, width, height};
    SDL_FRect target{topLeft.x, topLeft.y, size.x, size.y};
    if (horizontal) {
        source.w = std::max(1, static_cast<int>(std::lround(width * fill)));
        target.w = size.x * fill;
    } else {
        source.h = std::max(1, static_cast<int>(std::lround(height * fill)));
        source.y = height - source.h;
        target.h = size.y * fill;
        target.y = topLeft.y + size.y - target.h;
    }
    SDL_RenderCopyF(renderer, texture, &source, &target);
}

void DrawContext::Rectangle(Vector2 screenTopLeft, Vector2 screenSize, Color color) const {
    SetColor(renderer, color);
    const Vector2 topLeft = area.ToOutput(screenTopLeft);
    const Vector2 size = screenSize * area.scale;
    const SDL_FRect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_RenderFillRectF(renderer, &rect);
}

void DrawContext::Circle(Vector2 screenCentre, float screenRadius, Color color) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const Vector2 centre = area.ToOutput(screenCentre);
    const float radius = screenRadius * area.scale;
    constexpr int kSegments = 48;
    const SDL_Color fill{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{centre.x, centre.y}, fill, {0, 0}});
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = 2 * static_cast<float>(M_PI) * i / kSegments;
        vertices.push_back(
            {{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)},
             fill,
             {0, 0}});
    }
    std::vector<int> indices;
    for (int i = 1; i <= kSegments; ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace platform
