#include "app/window.h"

#include <SDL.h>

#include <string>

#include "platform/base/exit_error.h"
#include "platform/core/engine.h"
#include "platform/ui/input.h"

namespace Zenthar {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// SDL falls back to drivers that show nothing when no display answers; a windowed run needs a
/// real one unless the player asked for such a driver by name (SDL_VIDEODRIVER).
bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return (name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// The left mouse button is the finger (touches reach SDL as mouse events too).
void HandlePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                platform::Input::PointerDown({float(event.button.x), float(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                platform::Input::PointerMove({float(event.motion.x), float(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                platform::Input::PointerUp({float(event.button.x), float(event.button.y)});
            break;
        default:
            break;
    }
}

bool DisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Window> Window::Open() {
    if (!DisplayNamed())
        throw platform::EnvironmentFailure(
            "powerpath: no display: set DISPLAY (or WAYLAND_DISPLAY), or run with --headless");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw platform::EnvironmentFailure(std::string("powerpath: no display: ") + SDL_GetError());
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw platform::EnvironmentFailure(
            "powerpath: no display: set DISPLAY (or WAYLAND_DISPLAY), or run with --headless");
    }
    SDL_Window* window =
        SDL_CreateWindow("Powerpath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_RESIZABLE);
    if (!window)
        throw platform::EnvironmentFailure(std::string("powerpath: cannot open a window: ") +
                                           SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        throw platform::EnvironmentFailure(std::string("powerpath: cannot draw: ") +
                                           SDL_GetError());
    }
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      renderSystem_(std::make_unique<platform::RenderSystem>(renderer)) {
    // The game area keeps its 9:16 shape in any window: letterboxed, mouse mapped onto it.
    SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
}

Window::~Window() {
    renderSystem_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(platform::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        HandlePointer(event);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SetPaused(engine, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetPaused(engine, false);
                break;
            default:
                break;
        }
    }
    return true;
}

void Window::SetPaused(platform::Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine.SetApplicationPaused(paused);
}

void Window::Present() {
    renderSystem_->Render();
    SDL_RenderPresent(renderer_);
}

}  // namespace Zenthar
