/*
 * Records a frame into a draw list and replays it to the SDL renderer, whole or just where it
 * differs from the frame before. World drawings are sorted and recorded first, then each canvas is
 * laid out and its tree walked, so the interface lies on top. Both passes share one DrawContext
 * with the list, textures, camera and game area. The two draw lists trade places at each frame,
 * which makes the comparison possible. The rest writes rendered pixels to a PNG and owns the
 * memory target for drawing without a window.
 */
#include "platform/render/render_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/exit_error.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/damaged_regions.h"
#include "platform/render/draw_context.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

// Clamps first, since converting a float outside the Uint8 range is undefined; the fraction is
// dropped, so 0.5 gives 127.
Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255);
}

// Leaves out drawings under a canvas: DrawTree draws those in tree order, and they would otherwise
// be drawn twice.
std::vector<const Renderer2D*> WorldDrawings() {
    std::vector<const Renderer2D*> drawings;
    for (const GameObject* object : Engine::Current().Objects())
        for (const auto& component : object->components())
            if (auto* drawing = dynamic_cast<const Renderer2D*>(component.get());
                drawing && drawing->isActiveAndEnabled() && !object->GetComponentInParent<Canvas>())
                drawings.push_back(drawing);
    // Objects come in creation order, so equal keys keep it.
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const Renderer2D* a, const Renderer2D* b) {
                         // The layer decides before the order: layer 0 with order 5 is drawn
                         // before, and so beneath, layer 1 with order -3.
                         if (a->sortingLayer() != b->sortingLayer())
                             return a->sortingLayer() < b->sortingLayer();
                         return a->sortingOrder < b->sortingOrder;
                     });
    return drawings;
}

// Draws a node's components before its children, so children cover their parent and later siblings
// cover earlier ones. An inactive object ends the walk there, hiding its whole subtree.
void DrawTree(const Transform& node, const DrawContext& context) {
    const GameObject& object = node.gameObject();
    if (!object.activeSelf()) return;
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get());
            graphic && graphic->isActiveAndEnabled())
            graphic->Draw(context, CanvasGroup::AlphaAt(object));
        // A world drawing inside the canvas (sparkles over a button) comes in the tree's order.
        if (auto* drawing = dynamic_cast<const Renderer2D*>(component.get());
            drawing && drawing->isActiveAndEnabled() && context.camera)
            drawing->Draw(context);
    }
    for (const Transform* child : node.children()) DrawTree(*child, context);
}

ExitError ScreenshotFailure(const std::string& file, const std::string& reason) {
    return EnvironmentFailure(file + ": cannot write the screenshot: " + reason);
}

/// Writes `pixels` to `file` as PNG. The file is opened, flushed and closed here rather than by
/// the encoder, whose stream hides a failed write: a full disk would leave an empty file and no
/// error.
void WritePng(SDL_Surface& pixels, const std::string& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw ScreenshotFailure(file, std::strerror(errno));
    SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
    bool encoded = stream && IMG_SavePNG_RW(&pixels, stream, 0) == 0;
    // Copied now, because the close below may replace SDL's error text.
    const std::string encoderError = SDL_GetError();
    if (stream && SDL_RWclose(stream) != 0) encoded = false;  // frees the stream, not the file
    // Pushes out buffered bytes, so a full disk can show up here even when the encoder reported
    // success.
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    // Saved before fclose, which may overwrite errno.
    const int writeError = errno;
    const bool closed = std::fclose(out) == 0;
    if (!encoded) throw ScreenshotFailure(file, encoderError);
    if (!written) throw ScreenshotFailure(file, std::strerror(writeError));
    if (!closed) throw ScreenshotFailure(file, std::strerror(errno));
}

}  // namespace

void RenderSystem::Render() {
    const Camera* camera = Camera::main();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const GameArea area = GameArea::Fit(width, height);
    // The last frame's list becomes previous_, and the older one is cleared and reused for this
    // frame.
    std::swap(frame_, previous_);
    frame_.Clear(width, height);
    // The bars beside the game area are black; the area is the camera's background, and
    // nothing drawn spills out of it.
    const SDL_Rect output = frame_.output();
    frame_.Fill({0, 0, static_cast<float>(width), static_cast<float>(height)}, {0, 0, 0, 255},
                SDL_BLENDMODE_NONE);
    const SDL_Rect inside{area.x, area.y, area.width, area.height};
    const Color background = camera ? camera->backgroundColor : Color::Black();
    frame_.Fill({static_cast<float>(inside.x), static_cast<float>(inside.y),
                 static_cast<float>(inside.w), static_cast<float>(inside.h)},
                {Byte(background.r), Byte(background.g), Byte(background.b), 255},
                SDL_BLENDMODE_NONE);
    // An output with a zero side gives scale 0, so only the fills are recorded. For a 1080 × 1080
    // output and a 540 × 960 screen, the scale is min(2, 1.125) = 1.125 and the area 607 × 1080 at
    // x = 236.
    if (area.scale > 0) {
        frame_.SetClip(inside);
        const DrawContext context{&frame_, &textures_, camera, area};
        if (camera) DrawWorld(context);
        DrawInterfaces(context);
    }
    // Unless the target still holds the previous frame, a partial redraw would leave stale pixels,
    // so the whole output counts as damaged.
    damage_ = redrawChangesOnly_ && kept_ ? DamagedRegions(previous_, frame_)
                                          : std::vector<SDL_Rect>{output};
    for (const SDL_Rect& region : damage_) frame_.Replay(renderer_, region);
    kept_ = true;
    textures_.EndFrame();
}

GameArea RenderSystem::OutputArea() const {
    int width = 0;
    int height = 0;
    // A failed query returns the default area, 540 × 960 at scale 1.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return {};
    return GameArea::Fit(width, height);
}

void RenderSystem::DrawWorld(const DrawContext& context) {
    for (const Renderer2D* drawing : WorldDrawings()) drawing->Draw(context);
}

void RenderSystem::DrawInterfaces(const DrawContext& context) {
    for (Canvas* canvas : Canvas::All()) {
        canvas->UpdateLayout();
        DrawTree(canvas->transform(), context);
    }
}

void RenderSystem::SavePng(const std::string& file) const {
    int width = 0;
    int height = 0;
    const bool sized = SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        sized ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
              : nullptr,
        SDL_FreeSurface);
    // A failed size query leaves `pixels` null, so all three failures end in the one throw.
    if (!pixels || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        pixels->pixels, pixels->pitch) != 0)
        throw ScreenshotFailure(file, SDL_GetError());
    WritePng(*pixels, file);
}

OffscreenTarget::OffscreenTarget() : OffscreenTarget(Screen::width(), Screen::height()) {}

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Skipped without a surface, so renderer_ stays null and one check covers both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        throw EnvironmentFailure(std::string("cannot draw offscreen: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace platform
