#pragma once
#include <cstddef>
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

/// A picture from the packaged resources (SVG or PNG), or one made from downloaded bytes, with
/// its natural size in pixels. Pictures are drawn at 100 pixels per world unit of their natural
/// size.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;
    /// The largest encoded picture FromBytes takes, and the largest side it accepts.
    static constexpr size_t kMaxEncodedBytes = 4 << 20;
    static constexpr int kMaxSide = 2048;

    std::string path;  ///< the resource path, such as "art/sprites/node"; "" for bytes
    std::string file;  ///< the file it comes from, or a name unique to a picture made from bytes
    /// The encoded picture of one made from bytes, or the blank one drawn in place of a refused
    /// SVG; null for a packaged file drawn from its file.
    std::shared_ptr<const std::string> bytes;
    bool vector = false;  ///< an SVG, rasterised afresh for every drawn size
    int width = 0;
    int height = 0;

    /// The picture at a resource path (".svg" first, then ".png"), loaded once and shared (from
    /// any thread).
    /// A missing or unreadable picture throws platform::ExitError (bad input) naming it. An SVG
    /// that SvgRefusal refuses (an overlay's file may come from anywhere) is logged and drawn as
    /// nothing, at its size.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    /// A picture decoded from encoded bytes (PNG, JPEG or SVG), such as a downloaded icon; null
    /// when they hold no picture the engine can read, or one too large, or an SVG that
    /// SvgRefusal refuses, which is logged once under `source` (the address it came from).
    /// Each call makes a new picture: nothing is shared or kept.
    static std::shared_ptr<const Sprite> FromBytes(std::string bytes, const std::string& source);

    /// The picture as a new surface the caller frees: an SVG rasterised at `drawnWidth` ×
    /// `drawnHeight` pixels, a PNG decoded at its own size. Null when it cannot be drawn
    /// (IMG_GetError() says why).
    SDL_Surface* Rasterise(int drawnWidth, int drawnHeight) const;
};

}  // namespace platform
