#pragma once
#include "encounters/enemy_type.h"
#include "platform/core/component.h"

namespace Zenthar {

/// Base of the enemies' managers: which kind of enemy this is, set with the level data.
class Monsters : public platform::Component {
public:
    EnemyType enemyType = EnemyType::Abo;
};

}  // namespace Zenthar
