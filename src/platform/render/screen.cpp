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
    // Whole pixels, so that the area starts on a pixel edge, and rounded down, so that the
    // frame's edge covers its last column (what it draws past that is cut off): the bars take
    // the rest.
    const auto pixels = [&](int side) {
        return static_cast<int>(std::floor(static_cast<float>(side) * area.scale + 1e-3f));
    };
    area.width = std::min(outputWidth, pixels(Screen::width()));
    area.height = std::min(outputHeight, pixels(Screen::height()));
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
