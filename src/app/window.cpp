#include "app/window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/core/engine.h"
#include "platform/render/picture_cache_disk.h"
#include "platform/render/renderer_choice.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/input.h"

namespace Zenthar {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
/// A window smaller than this shows too little to play.
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;
/// The side the icon is rasterised at; the system scales it for its own places.
constexpr int kIconSide = 128;

/// SDL falls back to drivers that show nothing when no display answers; a windowed run needs a
/// real one unless the player asked for such a driver by name (SDL_VIDEODRIVER).
bool ShowsNothing(const char* driver) {
    const std::string name = driver ? driver : "";
    return (name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

bool DisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// The game's icon in the title bar and the task switcher. A system that takes no icon is no
/// reason to stop: the window works without it.
void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = platform::Sprite::Load("art/icon")->Rasterise(kIconSide, kIconSide);
    if (!icon) {
        platform::Log::Warning("art/icon: cannot be drawn: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// What the accelerated renderer draws with: OpenGL's GL_RENDERER (its context is current once
/// the renderer is made), or the name of a renderer that is not OpenGL.
std::string AcceleratedName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    if (std::strncmp(info.name, "opengl", 6) != 0) return info.name;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::optional<platform::RendererKind> Forced() {
    const char* value = SDL_getenv("POWERPATH_RENDERER");
    if (!value || !*value) return std::nullopt;
    const auto forced = platform::ForcedRenderer(value);
    if (!forced)
        platform::Log::Warning("POWERPATH_RENDERER={}: not software or accelerated, ignored",
                               value);
    return forced;
}

/// The accelerated renderer where a GPU draws it, else SDL's software renderer (see
/// ChooseRenderer); POWERPATH_RENDERER forces one. Null when neither can be made.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    auto forced = Forced();
    // Without a GPU device the probe would only load a software OpenGL to learn that it is one.
    if (!forced && !platform::GpuDevicePresent()) forced = platform::RendererKind::Software;
    if (forced != platform::RendererKind::Software) {
        SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer) {
            const std::string name = AcceleratedName(renderer);
            if (platform::ChooseRenderer(forced, name) == platform::RendererKind::Accelerated)
                return renderer;
            platform::Log::Info("Drawing in software: the GPU renderer runs on the CPU ({})", name);
            SDL_DestroyRenderer(renderer);
        }
    }
    // The window's own pixels, not a texture of an OpenGL renderer: SDL would otherwise load
    // OpenGL once more to find out whether that is faster.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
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
    SDL_Renderer* renderer = CreateRenderer(window);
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
    // The frame is drawn at the window's own size, the game area letterboxed in it (see
    // RenderSystem): no logical size for the renderer to stretch.
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    renderSystem_->RedrawChangesOnly(software_);
    // A windowed run keeps what it rasterises for the next start; a headless one keeps nothing.
    platform::PictureCacheDisk::SetFolder(platform::PictureCacheDisk::DefaultFolder());
    SetIcon(window_);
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
        if (event.type == SDL_KEYDOWN) HandleKey(event.key);
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SetPaused(engine, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetPaused(engine, false);
                renderSystem_->ForgetFrame();
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                renderSystem_->ForgetFrame();
                break;
            default:
                break;
        }
    }
    return true;
}

/// The left mouse button is the finger (touches reach SDL as mouse events too).
void Window::HandlePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                platform::Input::PointerDown(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                platform::Input::PointerMove(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                platform::Input::PointerUp(ToScreen(event.button.x, event.button.y));
            break;
        default:
            break;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11 || (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT))) {
        ToggleFullscreen();
        return;
    }
    // A phone's back key reaches SDL as AC_BACK.
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        platform::Input::KeyDown(platform::KeyCode::Escape);
}

void Window::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        platform::Log::Warning("Cannot switch full screen {}: {}", full ? "off" : "on",
                               SDL_GetError());
}

platform::Vector2 Window::ToScreen(int x, int y) const {
    // The mouse reports window coordinates, which a high-density display counts in larger units
    // than the renderer's pixels.
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const float across = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    const float down = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1;
    const platform::GameArea area = renderSystem_->OutputArea();
    return area.ToScreen({static_cast<float>(x) * across, static_cast<float>(y) * down});
}

void Window::SetPaused(platform::Engine& engine, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine.SetApplicationPaused(paused);
}

void Window::Present() {
    renderSystem_->Render();
    if (!software_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer draws into the window's pixels; only the redrawn ones go out.
    SDL_RenderFlush(renderer_);
    const std::vector<SDL_Rect>& regions = renderSystem_->DrawnRegions();
    if (!regions.empty())
        SDL_UpdateWindowSurfaceRects(window_, regions.data(), static_cast<int>(regions.size()));
}

}  // namespace Zenthar
