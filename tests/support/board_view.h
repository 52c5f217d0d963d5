#pragma once
#include <vector>

#include "platform/base/vector.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {
class GameSession;
class Locate;
}  // namespace Zenthar

namespace testing_support {

/// A rectangle on the 540×960 screen: top-left corner and size, y down.
struct ScreenRect {
    platform::Vector2 min;
    platform::Vector2 size;

    /// They share more than an edge.
    bool Overlaps(const ScreenRect& other) const;
    bool Contains(platform::Vector2 point) const;
};

/// Lets the board settle and closes the level's tutorial panel if one is open, as a player
/// does before the first tap.
void CloseTutorialPanel(Zenthar::GameSession& session);

/// Where a world point shows on the screen.
platform::Vector2 OnScreen(platform::Vector3 world);

/// The node a press at `point` reaches, as a player's press would, or null.
Zenthar::Locate* NodeReached(platform::Vector2 point);

/// The node of the board with `id`, or null.
Zenthar::Locate* BoardNode(int id);

/// The power labels shown over the figures of the board now.
std::vector<platform::TextMesh*> PowerLabels();

/// The rectangle a label's plate covers on the screen.
ScreenRect LabelRect(const platform::TextMesh& label);

/// The rectangles a node's tap area covers on the screen.
std::vector<ScreenRect> TapAreaRects(const Zenthar::Locate& node);

}  // namespace testing_support
