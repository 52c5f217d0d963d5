#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/render/texture_cache.h"

namespace platform {

struct DrawContext;

/// Draws the running engine's scene: world drawings by layer and order, seen through the main
/// camera, then every interface canvas on top. The screen is letterboxed into the renderer's
/// output at that output's own pixel size, between black bars.
class RenderSystem {
public:
    explicit RenderSystem(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

    /// Draws one frame (it is shown when the caller presents it).
    void Render();
    /// Whether a frame may redraw only where it differs from the one before. Only for a target
    /// that keeps its pixels from one frame to the next (a software renderer's window or
    /// surface); a GPU's back buffer does not.
    void RedrawChangesOnly(bool only) { redrawChangesOnly_ = only; }
    /// The next frame is drawn whole: the target's pixels were lost or shown elsewhere.
    void ForgetFrame() { kept_ = false; }
    /// The rectangles the last frame drew, in output pixels: all of the output, unless it drew
    /// only what changed (none when nothing did).
    const std::vector<SDL_Rect>& DrawnRegions() const { return damage_; }
    /// Where the screen lands in the renderer's output now.
    GameArea OutputArea() const;
    /// The pixels drawn last, as a PNG file; throws ExitError (environment) when it cannot write.
    void SavePng(const std::string& file) const;

    TextureCache& textures() { return textures_; }
    /// The SDL renderer it draws with.
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void DrawWorld(const DrawContext& context);
    void DrawInterfaces(const DrawContext& context);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    DrawList frame_;
    DrawList previous_;
    bool redrawChangesOnly_ = false;
    bool kept_ = false;  ///< whether the target holds the previous frame
    std::vector<SDL_Rect> damage_;
};

/// A renderer that draws into memory: at the game area's size for headless runs and their
/// screenshots, or at another size to see the frame as a window of that size shows it.
class OffscreenTarget {
public:
    OffscreenTarget();
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
