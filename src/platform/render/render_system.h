#pragma once
#include <memory>
#include <string>

#include "platform/render/screen.h"
#include "platform/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Surface;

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
