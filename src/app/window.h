#pragma once
#include <memory>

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

    /// Handles pending window events. Returns false once the player closed the window.
    bool PumpEvents(platform::Engine& engine);
    void Present();

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    void SetPaused(platform::Engine& engine, bool paused);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool paused_ = false;
};

}  // namespace Zenthar
