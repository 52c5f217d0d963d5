#pragma once
#include "scenes/ui_factory.h"

namespace platform {
class Transform;
}

namespace Zenthar {

class SaveCoin;

/// Where the coin counter stands unless a screen says otherwise: the top-left corner.
inline const ui::Place kCoinCounterPlace{{0, 1}, {250, -100}, {400, 110}};

/// The coin counter every screen with coins shows: a coin on a dark plate and the balance
/// beside it, at `place` in `parent`.
SaveCoin* BuildCoinCounter(platform::Transform& parent, const ui::Place& place = kCoinCounterPlace);

}  // namespace Zenthar
