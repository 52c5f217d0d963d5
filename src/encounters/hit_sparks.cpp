/*
 * Plays random sparks from a borrowed list in an endless coroutine, and pauses them on request.
 */
#include "encounters/hit_sparks.h"

#include "platform/anim/particle_system.h"
#include "presentation/random_anim.h"

namespace Zenthar {
namespace {

constexpr double kSparkSeconds = 0.25;

}  // namespace

platform::Coroutine HitSparks(const HitSparkList* sparks) {
    // An empty list has no valid index to draw, so the routine ends before the loop.
    if (sparks->empty()) co_return;
    for (;;) {
        const auto& spark = (*sparks)[RandomAnim::randomIndex(static_cast<int>(sparks->size()))];
        // An empty slot still uses up its 0.25 s turn.
        if (spark) spark->Play();
        co_await platform::WaitForSeconds(kSparkSeconds);
    }
}

void PauseSparks(const HitSparkList& sparks) {
    for (const auto& spark : sparks)
        if (spark) spark->Pause();
}

}  // namespace Zenthar
