/*
 * Turns a figure around on an endless timer.
 */
#include "encounters/turn_around.h"

#include "presentation/setup_animation.h"

namespace Zenthar {
namespace {

constexpr double kTurnSeconds = 4;

}  // namespace

platform::Coroutine TurnAroundEveryFourSeconds(Ostra::Tools::SetupAnimation* figure, bool* isFlip) {
    for (;;) {
        co_await platform::WaitForSeconds(kTurnSeconds);
        *isFlip = !*isFlip;
        // Starting from false, the figure is mirrored from 4 s to 8 s, then plain until 12 s.
        figure->SetFlipX(*isFlip);
    }
}

}  // namespace Zenthar
