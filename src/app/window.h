#pragma once
#include <memory>

#include "platform/render/render_system.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {
class Engine;
}

namespace Zenthar {

/// The game's portrait window. Its events reach the engine; each frame it presents what was
/// drawn.
class Window {
public:
    /// Opens a resizable 540×960 window; without a display it throws platform::ExitError
    /// (environment).
    static std::unique_ptr<Window> Open();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending window events: mouse and touch become pointer events, minimising and
    /// focus pause the application. Returns false once the player closed the window.
    bool PumpEvents(platform::Engine& engine);
    /// Draws the frame and shows it.
    void Present();

    platform::RenderSystem& renderer() { return *renderSystem_; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);

    void SetPaused(platform::Engine& engine, bool paused);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<platform::RenderSystem> renderSystem_;
    bool paused_ = false;
};

}  // namespace Zenthar
