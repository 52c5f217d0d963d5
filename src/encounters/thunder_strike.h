#pragma once
#include "platform/core/ref.h"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

namespace Zenthar {

/// Shows the lightning's sparks and lets a burst of them out (again, at every strike).
void ThunderParticle(const platform::Ref<platform::ParticleSystem>& sparks);

/// Raises the flag "isActionThunder" of the lightning's animator.
void RaiseLightning(const platform::Ref<platform::Animator>& lightning);

}  // namespace Zenthar
