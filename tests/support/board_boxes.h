#pragma once
#include <string>
#include <vector>

#include "platform/base/vector.h"

namespace testing_support {

/// A part of the board as it is drawn: screen pixels, y down.
struct ScreenBox {
    std::string what;  ///< the drawing object's name
    platform::Vector2 min;
    platform::Vector2 max;

    bool Overlaps(platform::Vector2 otherMin, platform::Vector2 otherMax) const {
        return min.x < otherMax.x && otherMin.x < max.x && min.y < otherMax.y &&
               otherMin.y < max.y;
    }
};

/// Where the board of the level being played draws its nodes, the figures on them (the hero
/// too) and their labels, as posed when last drawn. Roads and their arrows are left out: a card
/// may cover a stretch of road.
std::vector<ScreenBox> BoardBoxes();

}  // namespace testing_support
