#include "platform/render/turned_textures.h"

#include <climits>
#include <cmath>

namespace platform {
namespace {

/// A turned texture unused for this many frames is freed: long enough for a figure's slowest
/// loop to come round to the same pose.
constexpr int64_t kKeepFrames = 600;

/// The whole pixels of the upright box around a `width` × `height` rectangle turned by
/// `degrees`.
std::pair<int, int> Box(int width, int height, int degrees) {
    const double radians = degrees * M_PI / 180;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    // A quarter turn's sine and cosine are not exactly 1 and 0: no pixel column for the error.
    constexpr double kSlack = 1e-6;
    return {static_cast<int>(std::ceil(width * c + height * s - kSlack)),
            static_cast<int>(std::ceil(width * s + height * c - kSlack))};
}

}  // namespace

TurnedTextures::~TurnedTextures() {
    for (auto& [key, entry] : turned_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TurnedTextures::Get(SDL_Texture* source, int width, int height, double degrees,
                                 SDL_RendererFlip flip) {
    int turn = static_cast<int>(std::lround(degrees)) % 360;
    if (turn < 0) turn += 360;
    int sourceWidth = 0;
    int sourceHeight = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &sourceWidth, &sourceHeight);
    if (turn == 0 && flip == SDL_FLIP_NONE && sourceWidth == width && sourceHeight == height)
        return source;
    Entry& entry = turned_[{source, width, height, turn, static_cast<int>(flip)}];
    if (!entry.texture) entry.texture = Make(source, width, height, turn, flip);
    entry.lastUsed = frame_;
    return entry.texture ? entry.texture : source;
}

SDL_Texture* TurnedTextures::Make(SDL_Texture* source, int width, int height, int degrees,
                                  SDL_RendererFlip flip) const {
    const auto [boxWidth, boxHeight] = Box(width, height, degrees);
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, boxWidth, boxHeight);
    if (!made) return nullptr;
    SDL_Texture* drawingOn = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, made);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied as it is, see-through pixels included; the tint comes when it is drawn.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_FRect target{static_cast<float>(boxWidth - width) / 2,
                           static_cast<float>(boxHeight - height) / 2, static_cast<float>(width),
                           static_cast<float>(height)};
    SDL_RenderCopyExF(renderer_, source, nullptr, &target, degrees, nullptr, flip);
    SDL_SetRenderTarget(renderer_, drawingOn);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

void TurnedTextures::Forget(SDL_Texture* source) {
    const auto first = turned_.lower_bound({source, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    auto last = first;
    for (; last != turned_.end() && std::get<0>(last->first) == source; ++last)
        SDL_DestroyTexture(last->second.texture);
    turned_.erase(first, last);
}

void TurnedTextures::EndFrame() {
    ++frame_;
    std::erase_if(turned_, [&](auto& turned) {
        if (frame_ - turned.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(turned.second.texture);
        return true;
    });
}

}  // namespace platform
