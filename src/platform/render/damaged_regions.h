#pragma once
#include <SDL.h>

#include <vector>

namespace platform {

class DrawList;

/// Where the frame `after` draws may differ from the frame `before` drew: the pixels of every
/// call of either list that the other does not make in the same order, merged into a few
/// rectangles. A pixel outside them is drawn by the same calls in the same order in both
/// frames, so it keeps its colour. Empty when both frames draw the same; the whole output when
/// the outputs differ in size.
std::vector<SDL_Rect> DamagedRegions(const DrawList& before, const DrawList& after);

}  // namespace platform
