#pragma once
#include <string>
#include <vector>

#include "support/board_view.h"

namespace testing_support {

/// A part of the board as it is drawn: screen pixels, y down.
struct ScreenBox {
    std::string what;  ///< the drawing object's name
    ScreenRect rect;
};

/// Where the board of the level being played draws its nodes, the figures on them (the hero
/// too) and their labels, as posed when last drawn. Roads and their arrows are left out: a card
/// may cover a stretch of road.
std::vector<ScreenBox> BoardBoxes();

}  // namespace testing_support
