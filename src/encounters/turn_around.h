#pragma once
#include "platform/core/coroutine.h"

namespace Ostra::Tools {
class SetupAnimation;
}

namespace Zenthar {

/// Every 4 s, the first time 4 s after it starts, toggles `*isFlip` and mirrors `figure` to
/// match. Both belong to the routine's owner, which stops it when it goes.
platform::Coroutine TurnAroundEveryFourSeconds(Ostra::Tools::SetupAnimation* figure, bool* isFlip);

}  // namespace Zenthar
