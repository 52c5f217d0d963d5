#pragma once
#include <memory>

#include "platform/base/vector.h"
#include "platform/render/render_system.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform {
class Engine;
}

namespace Zenthar {

/// The game's portrait window, titled "Powerpath" with the game's icon. Its events reach the
/// engine; each frame it presents what was drawn, at the window's own pixel size with the game
/// area letterboxed in it. F11 or Alt+Enter toggles full screen; Escape is the phone's back key.
class Window {
public:
    /// Opens a resizable 540×960 window; without a display it throws platform::ExitError
    /// (environment).
    static std::unique_ptr<Window> Open();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles pending window events: mouse and touch become pointer events on the game area,
    /// keys become the game's keys, minimising and focus pause the application. Returns false
    /// once the player closed the window.
    bool PumpEvents(platform::Engine& engine);
    /// Draws the frame and shows it.
    void Present();

    platform::RenderSystem& renderer() { return *renderSystem_; }

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);

    void HandlePointer(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void ToggleFullscreen();
    void SetPaused(platform::Engine& engine, bool paused);
    /// A point in window coordinates (what the mouse reports) in screen pixels of the game area.
    platform::Vector2 ToScreen(int x, int y) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<platform::RenderSystem> renderSystem_;
    /// Drawing in software into the window's own pixels, which stay from one frame to the next:
    /// a frame redraws and shows only what changed.
    bool software_ = false;
    bool paused_ = false;
};

}  // namespace Zenthar
