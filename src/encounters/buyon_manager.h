#pragma once
#include "encounters/monsters.h"
#include "platform/core/ref.h"

namespace Zenthar {

class BuyonAction_NormalMode;
class BuyonAnimation;
class BuyonProperties;
class EnemyManager;

/// A giant's entry in the enemy registry, holding its parts.
class BuyonManager : public Monsters {
public:
    static platform::Ref<BuyonManager> instance;

    platform::Ref<BuyonProperties> buyonProperties;
    platform::Ref<BuyonAnimation> buyonAnimation;
    platform::Ref<BuyonAction_NormalMode> buyonAction_NormalMode;
    /// The registry of its board, set when the board is built.
    platform::Ref<EnemyManager> enemyManager;

    void Awake() override;
    /// Joins the registry's `listBuyon` unless it is there.
    void Start() override;
    /// Leaves the registry's `listBuyon`, as its defeat is decided or its object goes.
    void LeaveBuyonList();
};

}  // namespace Zenthar
