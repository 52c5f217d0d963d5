#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

class AboManager;
class BossManager;
class BuyonManager;
class RescureChiChi;

/// The enemies of a level board still standing, one list per mission kind; one per board,
/// the first to wake claims the instance.
class EnemyManager : public platform::Component {
public:
    static platform::Ref<EnemyManager> instance;

    std::vector<platform::Ref<AboManager>> listEnemy;
    std::vector<platform::Ref<BossManager>> listBoss;
    std::vector<platform::Ref<BuyonManager>> listBuyon;
    /// Set with the level data; not read.
    platform::Ref<RescureChiChi> rescureChiChi;

    void Awake() override;
};

}  // namespace Zenthar
