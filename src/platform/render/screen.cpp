#include "platform/render/screen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

int screenWidth = Screen::kDefaultWidth;
int screenHeight = Screen::kDefaultHeight;

}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

GameArea GameArea::Fit(int outputWidth, int outputHeight) {
    const float across = static_cast<float>(outputWidth) / static_cast<float>(Screen::width());
    const float down = static_cast<float>(outputHeight) / static_cast<float>(Screen::height());
    GameArea area;
    area.scale = std::max(std::min(across, down), 0.0f);
    // The bars take what is left on the side that does not fit exactly: whole pixels, so that
    // the area starts on a pixel edge.
    area.width = std::min(outputWidth, static_cast<int>(std::lround(Screen::width() * area.scale)));
    area.height =
        std::min(outputHeight, static_cast<int>(std::lround(Screen::height() * area.scale)));
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

Vector2 GameArea::ToOutput(Vector2 screenPoint) const {
    return {static_cast<float>(x) + screenPoint.x * scale,
            static_cast<float>(y) + screenPoint.y * scale};
}

Vector2 GameArea::ToScreen(Vector2 outputPoint) const {
    if (scale <= 0) return {};
    return {(outputPoint.x - static_cast<float>(x)) / scale,
            (outputPoint.y - static_cast<float>(y)) / scale};
}

}  // namespace platform
