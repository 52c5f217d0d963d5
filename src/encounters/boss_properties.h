#pragma once
#include "encounters/duel_power.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// A boss's power and the label over it.
class BossProperties : public DuelPower {
public:
    /// The first one to wake.
    static platform::Ref<BossProperties> instance;

    void Awake() override;
};

}  // namespace Zenthar
