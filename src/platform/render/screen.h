#pragma once
#include "platform/base/vector.h"

namespace platform {

/// The game area in screen pixels: 540×960 (portrait 9:16), letterboxed into the window.
/// Screen coordinates have their origin top-left with y growing down.
struct Screen {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    /// A different shape of screen, to see the game as a taller or wider phone would.
    static void SetSize(int width, int height);
};

/// Where the game area lands in an output of some pixel size (a window, an offscreen target):
/// the largest rectangle of the screen's shape that fits, centred, with bars on the two other
/// sides. Drawing maps screen pixels onto it, and the window maps the mouse back.
struct GameArea {
    int x = 0;  ///< the area's top-left corner in output pixels
    int y = 0;
    int width = Screen::kDefaultWidth;  ///< its size in output pixels
    int height = Screen::kDefaultHeight;
    float scale = 1;  ///< output pixels per screen pixel

    /// The letterboxed area in an output of `outputWidth` × `outputHeight` pixels; an output of
    /// the screen's own size gives the whole of it at scale 1.
    static GameArea Fit(int outputWidth, int outputHeight);

    /// A screen point in output pixels, and back.
    Vector2 ToOutput(Vector2 screenPoint) const;
    Vector2 ToScreen(Vector2 outputPoint) const;
};

}  // namespace platform
