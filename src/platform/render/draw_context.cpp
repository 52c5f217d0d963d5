/*
 * Turns drawing requests in screen space into calls on a draw list in output pixels. Positions
 * pass through the area's mapping and lengths through its scale, and textures are then asked for
 * at the size they will be drawn. Pictures, and quads with square corners, end in TextureInOutput;
 * other quads become a slanted texture or triangles. When textures are turned in advance, the
 * finished texture is copied at its own size on whole pixels, so the list gets a plain copy
 * instead of a turned one.
 */
#include "platform/render/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/quad_fan.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

Uint8 Byte(float channel) {
    // Clamping comes before the cast because a value past 255 would not fit the byte. A channel of
    // 0.5 gives 127.5, which rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Color Shade(Color tint) {
    return {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
}

/// An opaque picture is copied unblended, unless this draw fades it.
SDL_BlendMode BlendFor(SDL_Texture* texture, Color tint) {
    return TextureCache::IsOpaque(texture) && tint.a >= 1 ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND;
}

int Pixels(float length) {
    // The sign is dropped, since mirroring is handled apart from size, and the result is at least
    // 1 so that a thin picture still gets a texture: -40.4 gives 40 and 0.2 gives 1.
    return std::max(1, static_cast<int>(std::lround(std::fabs(length))));
}

// Keeps the texture's own size and rounds just the corner, so one texel covers one output pixel
// and nothing is resampled.
SDL_FRect Snapped(float left, float top, SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return {std::round(left), std::round(top), static_cast<float>(width),
            static_cast<float>(height)};
}

/// The texture at its own size, centred on `centre` at whole pixels.
SDL_FRect AtOwnSize(SDL_Texture* texture, Vector2 centre) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // An odd size leaves half a pixel to round: a width of 5 centred on 10 starts at 7.5, which
    // becomes 8.
    return Snapped(centre.x - static_cast<float>(width) / 2,
                   centre.y - static_cast<float>(height) / 2, texture);
}

}  // namespace

void DrawContext::Picture(const Sprite& sprite, Vector2 centre, Vector2 size, float degrees,
                          Color tint, bool flipX, bool flipY) const {
    const Vector2 drawn = size * area.scale;
    // A zero size has to stop here, because Pixels would raise it to 1 and a collapsed picture
    // would show as a line.
    if (tint.a <= 0 || drawn.x == 0 || drawn.y == 0) return;
    TextureInOutput(textures->Picture(sprite, Pixels(drawn.x), Pixels(drawn.y)),
                    area.ToOutput(centre), drawn, degrees, tint, flipX, flipY);
}

void DrawContext::TextureInOutput(SDL_Texture* texture, Vector2 centre, Vector2 size, float degrees,
                                  Color tint, bool flipX, bool flipY) const {
    if (!texture) return;
    // A negative size mirrors, as a negative scale does.
    flipX ^= size.x < 0;
    // The exclusive or lets two mirrorings cancel: a flipped picture with a negative size is drawn
    // unflipped.
    flipY ^= size.y < 0;
    // The target takes absolute sizes, as the signs now live in the flips.
    const SDL_FRect target{centre.x - std::fabs(size.x) / 2, centre.y - std::fabs(size.y) / 2,
                           std::fabs(size.x), std::fabs(size.y)};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (textures->TurnsInAdvance()) {
        // The angle changes sign because degrees here run counterclockwise while SDL turns
        // clockwise. The result has the turn and flip in its pixels, and its size may differ from
        // the one asked for, so it is placed by its centre.
        SDL_Texture* drawn = textures->turned().Turned(
            texture, Pixels(size.x), Pixels(size.y), -degrees, static_cast<SDL_RendererFlip>(flip));
        list->Copy(drawn, nullptr, AtOwnSize(drawn, centre), Shade(tint), BlendFor(drawn, tint));
        return;
    }
    // The remainder also catches whole turns such as 360 or -720, which need no turned copy.
    if (flip == 0 && std::fmod(degrees, 360.0f) == 0) {
        list->Copy(texture, nullptr, target, Shade(tint), BlendFor(texture, tint));
        return;
    }
    list->CopyTurned(texture, target, -degrees, static_cast<SDL_RendererFlip>(flip), Shade(tint),
                     BlendFor(texture, tint));
}

void DrawContext::Quad(const Sprite& sprite, const std::array<Vector2, 4>& screenCorners,
                       Color tint) const {
    if (tint.a <= 0) return;
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = area.ToOutput(screenCorners[i]);
    // Corners go round the quad from the picture's top left: 0 to 1 is its top edge and 0 to 3 its
    // left edge. Their lengths in output pixels choose the texture size.
    const float width = (corners[1] - corners[0]).magnitude();
    const float height = (corners[3] - corners[0]).magnitude();
    if (width == 0 || height == 0) return;
    SDL_Texture* texture = textures->Part(sprite, Pixels(width), Pixels(height));
    if (!texture) return;
    // A rectangle, turned or mirrored, is a copy: the software renderer copies many times
    // faster than it fills triangles.
    const Vector2 across = corners[1] - corners[0];
    const Vector2 down = corners[3] - corners[0];
    // The dot product divided by both lengths is the cosine of the corner, so this accepts about
    // half a degree off a right angle. For a quad of 100 by 50 the limit is 50, which lets the
    // left edge lean by less than half a pixel.
    const bool square = std::fabs(across.x * down.x + across.y * down.y) < 0.01f * width * height;
    if (square) {
        // Mirrored, the picture's left-to-right edge runs the other way: turn by its reverse.
        const bool mirrored = across.x * down.y - across.y * down.x < 0;
        // With across (-100, 0) and down (0, 50) the cross product is -5000, so the quad is
        // mirrored. The reversed edge (100, 0) gives 0 degrees, and the negative width passed
        // below does the mirroring; without the reversal the picture would also turn by 180.
        const Vector2 edge = mirrored ? Vector2{-across.x, -across.y} : across;
        // Output y runs down, so this angle is clockwise; it is negated in the call because
        // TextureInOutput takes counterclockwise degrees.
        const float degrees = std::atan2(edge.y, edge.x) * 180 / static_cast<float>(M_PI);
        const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        TextureInOutput(texture, centre, {mirrored ? -width : width, height}, -degrees, tint, false,
                        false);
        return;
    }
    if (textures->TurnsInAdvance()) {
        Slanted(texture, corners, tint);
        return;
    }
    // The vertices carry the tint.
    const QuadFan fan({{{corners[0].x, corners[0].y},
                        {corners[1].x, corners[1].y},
                        {corners[2].x, corners[2].y},
                        {corners[3].x, corners[3].y}}},
                      Shade(tint));
    list->Triangles(texture, fan.vertices.data(), static_cast<int>(fan.vertices.size()),
                    QuadFan::kIndices.data(), static_cast<int>(QuadFan::kIndices.size()),
                    BlendFor(texture, tint));
}

void DrawContext::Slanted(SDL_Texture* texture, const std::array<Vector2, 4>& corners,
                          Color tint) const {
    // Corners are rounded before they are subtracted, so the slanted shape is described by
    // whole-pixel offsets from its first corner, wherever it stands in the output.
    const SDL_Point first{static_cast<int>(std::lround(corners[0].x)),
                          static_cast<int>(std::lround(corners[0].y))};
    std::array<SDL_Point, 3> others;
    for (size_t i = 0; i < others.size(); ++i)
        others[i] = {static_cast<int>(std::lround(corners[i + 1].x)) - first.x,
                     static_cast<int>(std::lround(corners[i + 1].y)) - first.y};
    SDL_Point offset{};
    SDL_Texture* drawn = textures->turned().Slanted(texture, others, offset);
    // The offset leads from the first corner to the texture's top left, which differ when the
    // shape reaches left of or above that corner: first (10, 20) with offset (-3, 0) draws at (7,
    // 20).
    const SDL_FRect target = Snapped(static_cast<float>(first.x + offset.x),
                                     static_cast<float>(first.y + offset.y), drawn);
    list->Copy(drawn, nullptr, target, Shade(tint), BlendFor(drawn, tint));
}

void DrawContext::PictureFilled(const Sprite& sprite, Vector2 screenTopLeft, Vector2 screenSize,
                                float fill, bool horizontal, Color tint) const {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0 || tint.a <= 0) return;
    const Vector2 topLeft = area.ToOutput(screenTopLeft);
    const Vector2 size = screenSize * area.scale;
    // The picture is fetched at its full size and cropped below, so a changing fill asks for the
    // same texture.
    SDL_Texture* texture = textures->Picture(sprite, Pixels(size.x), Pixels(size.y));
    if (!texture) return;
    SDL_FRect box{topLeft.x, topLeft.y, size.x, size.y};
    if (textures->TurnsInAdvance()) {
        texture =
            textures->turned().Turned(texture, Pixels(size.x), Pixels(size.y), 0, SDL_FLIP_NONE);
        // The box takes the texture's own size, so the cropped part below is copied without
        // scaling.
        box = Snapped(topLeft.x, topLeft.y, texture);
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Rect source{0, 0, width, height};
    SDL_FRect target = box;
    if (horizontal) {
        // Any fill above 0 shows at least one column. The target width follows from this rounded
        // count and not from the fill, which keeps the picture's scale steady: 0.25 of 80 columns
        // takes 20, drawn over 20/80 of the box.
        source.w = std::max(1, static_cast<int>(std::lround(width * fill)));
        target.w = box.w * static_cast<float>(source.w) / static_cast<float>(width);
    } else {
        source.h = std::max(1, static_cast<int>(std::lround(height * fill)));
        // A vertical fill grows from the bottom: 0.25 of 40 rows takes the last 10, starting at
        // row 30, and the target's top moves down to keep its lower edge in place.
        source.y = height - source.h;
        target.h = box.h * static_cast<float>(source.h) / static_cast<float>(height);
        target.y = box.y + box.h - target.h;
    }
    list->Copy(texture, &source, target, Shade(tint), BlendFor(texture, tint));
}

void DrawContext::Rectangle(Vector2 screenTopLeft, Vector2 screenSize, Color color) const {
    const Vector2 topLeft = area.ToOutput(screenTopLeft);
    const Vector2 size = screenSize * area.scale;
    const SDL_FRect rect{topLeft.x, topLeft.y, size.x, size.y};
    // Blending lets the colour's alpha show what lies beneath.
    list->Fill(rect, Shade(color), SDL_BLENDMODE_BLEND);
}

void DrawContext::Circle(Vector2 screenCentre, float screenRadius, Color color) const {
    const Vector2 centre = area.ToOutput(screenCentre);
    const float radius = screenRadius * area.scale;
    // With 48 segments the straight edges stray from a true circle by about 0.2 pixels at a radius
    // of 100.
    constexpr int kSegments = 48;
    const SDL_Color fill = Shade(color);
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{centre.x, centre.y}, fill, {0, 0}});
    // The bound is inclusive: the last rim vertex repeats the first, so the closing triangle {0,
    // 48, 49} needs no wrap-around. That makes 50 vertices with the centre.
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = 2 * static_cast<float>(M_PI) * i / kSegments;
        vertices.push_back(
            {{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)},
             fill,
             {0, 0}});
    }
    std::vector<int> indices;
    for (int i = 1; i <= kSegments; ++i) indices.insert(indices.end(), {0, i, i + 1});
    // Without a texture the vertex colours alone fill the triangles, so the texture coordinates
    // stay at zero.
    list->Triangles(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                    static_cast<int>(indices.size()), SDL_BLENDMODE_BLEND);
}

}  // namespace platform
