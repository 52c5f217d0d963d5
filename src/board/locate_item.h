#pragma once
#include "platform/core/ref.h"

namespace Zenthar {

class Monsters;

/// What stands on a node, as the board once recorded it; nothing reads it.
struct LocateItem {
    platform::Ref<Monsters> enemy;
};

}  // namespace Zenthar
