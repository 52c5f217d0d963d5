#pragma once
#include "encounters/monsters.h"
#include "platform/core/ref.h"

namespace Zenthar {

class BossAction_NomalMode;
class BossAnimation;
class BossProperties;
class EnemyManager;

/// A boss's entry in the enemy registry, holding its parts.
class BossManager : public Monsters {
public:
    static platform::Ref<BossManager> instance;

    platform::Ref<BossProperties> bossProperties;
    platform::Ref<BossAnimation> bossAnimation;
    platform::Ref<BossAction_NomalMode> bossAction_NomalMode;
    /// The registry of its board, set when the board is built.
    platform::Ref<EnemyManager> enemyManager;

    void Awake() override;
    /// Joins the registry's `listBoss` unless it is there.
    void Start() override;
    /// Leaves the registry's `listBoss`, as its defeat is decided.
    void LeaveBossList();
};

}  // namespace Zenthar
