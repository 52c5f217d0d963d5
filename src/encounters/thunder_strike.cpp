/*
 * Offers two triggers for a lightning strike, one for the sparks and one for the animator's flag,
 * both ignoring an empty reference.
 */
#include "encounters/thunder_strike.h"

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"

namespace Zenthar {

void ThunderParticle(const platform::Ref<platform::ParticleSystem>& sparks) {
    if (!sparks) return;
    // Activation comes before Play because BuildStorm leaves the sparks' object inactive.
    sparks->gameObject().SetActive(true);
    sparks->Play();
}

void RaiseLightning(const platform::Ref<platform::Animator>& lightning) {
    if (lightning) lightning->SetBool("isActionThunder", true);
}

}  // namespace Zenthar
