/*
 * Draws a source texture turned or slanted onto a texture of its own, kept under the source's
 * pointer, the kind of change and its whole-number parameters. Turned and Slanted work out the box
 * and the key; Find looks the key up and, on a miss, has Made draw onto a fresh render target. The
 * results stay owned here, so callers must not free them, and they last until Forget or EndFrame
 * drops them.
 */
#include "platform/render/turned_textures.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/render/quad_fan.h"

namespace platform {
namespace {

/// A texture made here unused for this many frames is freed: long enough for a figure's
/// slowest loop to come round to the same pose.
constexpr int64_t kKeepFrames = 600;

/// The whole pixels of the upright box around a `width` × `height` rectangle turned by
/// `degrees`.
std::pair<int, int> TurnedBox(int width, int height, int degrees) {
    const double radians = degrees * M_PI / 180;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    // A quarter turn's sine and cosine are not exactly 1 and 0: no pixel column for the error.
    constexpr double kSlack = 1e-6;
    // For example, 100 × 50 at 45 degrees needs 106.07 pixels each way, so the box is 107 × 107.
    return {static_cast<int>(std::ceil(width * c + height * s - kSlack)),
            static_cast<int>(std::ceil(width * s + height * c - kSlack))};
}

}  // namespace

TurnedTextures::~TurnedTextures() {
    for (auto& [key, entry] : made_) SDL_DestroyTexture(entry.texture);
}

template <class Make>
SDL_Texture* TurnedTextures::Find(const Key& key, Make&& make) {
    Entry& entry = made_[key];
    // When making fails the entry stays null: the caller gets the unchanged source, and the next
    // request for this key tries again.
    if (!entry.texture) entry.texture = make();
    entry.lastUsed = frame_;
    return entry.texture ? entry.texture : std::get<0>(key);
}

template <class Draw>
SDL_Texture* TurnedTextures::Made(SDL_Texture* source, int width, int height, Draw&& draw) const {
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          std::max(width, 1), std::max(height, 1));
    if (!made) return nullptr;
    // This can run in the middle of drawing a frame, so the current target is remembered and put
    // back afterwards.
    SDL_Texture* drawingOn = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, made);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // A tint or alpha left on the source by an earlier draw would otherwise be baked into the kept
    // texture.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    draw();
    SDL_SetRenderTarget(renderer_, drawingOn);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

SDL_Texture* TurnedTextures::Turned(SDL_Texture* source, int width, int height, double degrees,
                                    SDL_RendererFlip flip) {
    // Rounding comes before the remainder, so 359.6 becomes 0 rather than 360, and -90 becomes
    // 270: equal angles share one key.
    int turn = static_cast<int>(std::lround(degrees)) % 360;
    if (turn < 0) turn += 360;
    int sourceWidth = 0;
    int sourceHeight = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &sourceWidth, &sourceHeight);
    if (turn == 0 && flip == SDL_FLIP_NONE && sourceWidth == width && sourceHeight == height)
        return source;
    const Key key{source, Kind::Turned, {width, height, turn, static_cast<int>(flip), 0, 0}};
    return Find(key, [&] {
        const auto [boxWidth, boxHeight] = TurnedBox(width, height, turn);
        return Made(source, boxWidth, boxHeight, [&] {
            // SDL turns about the target's centre when given no other point, so the target is
            // centred in the box. Its corner may be negative: 100 × 50 at 90 degrees sits at (-25,
            // 25) in a 50 × 100 box.
            const SDL_FRect target{static_cast<float>(boxWidth - width) / 2,
                                   static_cast<float>(boxHeight - height) / 2,
                                   static_cast<float>(width), static_cast<float>(height)};
            SDL_RenderCopyExF(renderer_, source, nullptr, &target, turn, nullptr, flip);
        });
    });
}

SDL_Texture* TurnedTextures::Slanted(SDL_Texture* source, const std::array<SDL_Point, 3>& corners,
                                     SDL_Point& boxOffset) {
    // Starting from zero counts the first corner, which is the origin, into the box.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    for (const SDL_Point& corner : corners) {
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    // Set before the lookup, because a kept texture needs its offset as much as a new one.
    boxOffset = {left, top};
    const Key key{
        source,
        Kind::Slanted,
        {corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[2].x, corners[2].y}};
    return Find(key, [&] {
        return Made(source, right - left, bottom - top, [&] {
            const auto at = [&](SDL_Point point) {
                return SDL_FPoint{static_cast<float>(point.x - left),
                                  static_cast<float>(point.y - top)};
            };
            const QuadFan fan({at({0, 0}), at(corners[0]), at(corners[1]), at(corners[2])},
                              {255, 255, 255, 255});
            SDL_RenderGeometry(renderer_, source, fan.vertices.data(),
                               static_cast<int>(fan.vertices.size()), QuadFan::kIndices.data(),
                               static_cast<int>(QuadFan::kIndices.size()));
        });
    });
}

void TurnedTextures::Forget(SDL_Texture* source) {
    // Keys sort by source first, so everything made from it lies in one run, and zeros of the
    // first kind sort ahead of any size that is not negative. Entries must go with their source,
    // since a later texture could reuse its address and match them.
    const auto first = made_.lower_bound({source, Kind::Turned, {}});
    auto last = first;
    for (; last != made_.end() && std::get<0>(last->first) == source; ++last)
        SDL_DestroyTexture(last->second.texture);
    made_.erase(first, last);
}

void TurnedTextures::EndFrame() {
    ++frame_;
    std::erase_if(made_, [&](auto& made) {
        if (frame_ - made.second.lastUsed <= kKeepFrames) return false;
        SDL_DestroyTexture(made.second.texture);
        return true;
    });
}

}  // namespace platform
