#pragma once
#include "encounters/monsters.h"
#include "platform/core/ref.h"

namespace Zenthar {

class AboAction_NormalMode;
class AboAnimation;
class AboProperties;
class EnemyManager;

/// A common enemy's entry in the enemy registry, holding its parts.
class AboManager : public Monsters {
public:
    static platform::Ref<AboManager> instance;

    platform::Ref<AboProperties> aboProperties;
    platform::Ref<AboAnimation> aboAnimation;
    platform::Ref<AboAction_NormalMode> aboAction_NormalMode;
    /// The registry of its board, set when the board is built.
    platform::Ref<EnemyManager> enemyManager;

    void Awake() override;
    /// Joins the registry's `listEnemy` unless it is there.
    void Start() override;
    /// Leaves the registry's `listEnemy`, as a defeat is decided.
    void LeaveEnemyList();
};

}  // namespace Zenthar
