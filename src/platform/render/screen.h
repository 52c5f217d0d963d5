#pragma once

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

}  // namespace platform
