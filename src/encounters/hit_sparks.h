#pragma once
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace platform {
class ParticleSystem;
}

namespace Zenthar {

using HitSparkList = std::vector<platform::Ref<platform::ParticleSystem>>;

/// Every 0.25 s one spark of `sparks`, chosen at random, plays, until the component running the
/// routine (which owns the list) goes. An empty list plays nothing.
platform::Coroutine HitSparks(const HitSparkList* sparks);

/// Pauses every spark of the list.
void PauseSparks(const HitSparkList& sparks);

}  // namespace Zenthar
