#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/render/screen.h"

struct SDL_Texture;

namespace platform {

class Camera;
class DrawList;
class TextureCache;
struct Sprite;
struct TextStyle;

/// What a drawing component draws with: the frame's list of drawing calls, the renderer's
/// textures and the camera of the view.
/// Rectangles are in screen pixels (origin top-left, y down); each call maps them onto the
/// output's game area and rasterises pictures and texts at the size they take there, so a large
/// window shows them as sharp as a small one.
struct DrawContext {
    DrawList* list = nullptr;
    TextureCache* textures = nullptr;
    const Camera* camera = nullptr;
    /// Where the screen lands in the output: all of it at scale 1 for a 540×960 target.
    GameArea area;

    /// A picture centred on `centre`, `size` pixels large, turned by `degrees` (counter-clockwise
    /// on screen), tinted, optionally mirrored. `fill` keeps only the given part of the
    /// picture, from its left (horizontal) or bottom (vertical) edge.
    void Picture(const Sprite& sprite, Vector2 centre, Vector2 size, float degrees, Color tint,
                 bool flipX = false, bool flipY = false) const;
    /// A figure's part mapped onto any four-cornered shape: `corners` are where its top-left,
    /// top-right, bottom-right and bottom-left land, so the shape may be turned, slanted or
    /// mirrored. The part is rasterised once at a size a little above the shape's on screen (see
    /// TextureCache::Part) and scaled from there, so an animation that grows it rasterises
    /// nothing new on most frames.
    void Quad(const Sprite& sprite, const std::array<Vector2, 4>& corners, Color tint) const;
    /// The left `fill` part (0–1) of a picture drawn in the rectangle at `topLeft`.
    void PictureFilled(const Sprite& sprite, Vector2 topLeft, Vector2 size, float fill,
                       bool horizontal, Color tint) const;
    void Rectangle(Vector2 topLeft, Vector2 size, Color color) const;
    void Circle(Vector2 centre, float radius, Color color) const;
    /// Text in the box at `topLeft`, wrapped to its width, aligned across it by the style and
    /// centred down it, in `tint` (the style's own colour is ignored). Returns the drawn size.
    /// `source` (the drawing object's name) starts the message if the text cannot be drawn.
    Vector2 Text(const std::string& utf8, const TextStyle& style, Vector2 topLeft, Vector2 size,
                 Color tint, std::string_view source) const;

private:
    /// A texture with its centre and size already in output pixels.
    void TextureInOutput(SDL_Texture* texture, Vector2 centre, Vector2 size, float degrees,
                         Color tint, bool flipX, bool flipY) const;
    /// A part on four corners in output pixels, made once for their shape (software only).
    void Slanted(SDL_Texture* texture, const std::array<Vector2, 4>& corners, Color tint) const;
};

}  // namespace platform
