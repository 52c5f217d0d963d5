#pragma once
#include <memory>
#include <string>

namespace platform {

/// A picture from the packaged resources (SVG or PNG), with its natural size in pixels.
/// Pictures are drawn at 100 pixels per world unit of their natural size.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    std::string path;  ///< the resource path, such as "art/sprites/node"
    std::string file;  ///< the file it comes from
    bool vector = false;  ///< an SVG, rasterised afresh for every drawn size
    int width = 0;
    int height = 0;

    /// The picture at a resource path (".svg" first, then ".png"), loaded once and shared.
    /// A missing or unreadable picture throws platform::ExitError (bad input) naming it.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
};

}  // namespace platform
