#pragma once
#include "platform/core/component.h"

namespace Zenthar {

/// Marks one direction arrow around the hero's node.
class Direct : public platform::Component {};

}  // namespace Zenthar
