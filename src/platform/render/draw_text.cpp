#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/exit_error.h"
#include "platform/render/draw_context.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture_cache.h"
#include "platform/text/text_layout.h"

namespace platform {
namespace {

std::string CacheKey(const std::string& utf8, const TextStyle& style) {
    return std::to_string(style.pixelSize) + '|' + std::to_string(style.bold) + '|' +
           std::to_string(std::lround(style.maxWidth)) + '|' +
           std::to_string(static_cast<int>(style.align)) + '|' + std::to_string(style.lineSpacing) +
           '|' + utf8;
}

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255));
}

/// The style in output pixels: its size and width scaled, whole pixels as the fonts take them.
TextStyle OutputStyle(const TextStyle& style, float scale) {
    TextStyle scaled = style;
    scaled.pixelSize = std::max(1, static_cast<int>(std::lround(style.pixelSize * scale)));
    scaled.maxWidth = style.maxWidth * scale;
    return scaled;
}

/// The block of `utf8` as a surface for the cache, or null when it draws nothing (only
/// invisible characters).
SDL_Surface* RenderedSurface(const std::string& utf8, const TextStyle& style,
                             std::string_view source) {
    const TextBlock block = RenderText(utf8, style, source);
    if (block.width() == 0) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(block.surface());
    if (!copy) throw EnvironmentFailure(std::string("SDL: text surface: ") + SDL_GetError());
    return copy;
}

}  // namespace

Vector2 DrawContext::Text(const std::string& utf8, const TextStyle& style, Vector2 screenTopLeft,
                          Vector2 screenSize, Color tint, std::string_view source) const {
    if (utf8.empty() || style.pixelSize <= 0 || tint.a <= 0) return {};
    // Drawn in white once per content and style; the colour is a tint, so fades cost nothing.
    // Laid out at the size it takes in the output, so that it stays sharp in a large window.
    TextStyle white = OutputStyle(style, area.scale);
    white.color = Color::White();
    const Vector2 topLeft = area.ToOutput(screenTopLeft);
    const Vector2 size = screenSize * area.scale;
    SDL_Texture* texture = textures->Keyed(CacheKey(utf8, white),
                                           [&] { return RenderedSurface(utf8, white, source); });
    if (!texture) return {};
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    float x = topLeft.x;
    if (style.align == Align::Center) x += (size.x - width) / 2;
    if (style.align == Align::Right) x += size.x - width;
    // At whole pixels, so that the copy lands on the same ones however the frame is split.
    const SDL_FRect target{std::round(x), std::round(topLeft.y + (size.y - height) / 2),
                           static_cast<float>(width), static_cast<float>(height)};
    const SDL_Color shade{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    list->Copy(texture, nullptr, target, shade,
               TextureCache::IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return Vector2{static_cast<float>(width), static_cast<float>(height)} * (1 / area.scale);
}

}  // namespace platform
