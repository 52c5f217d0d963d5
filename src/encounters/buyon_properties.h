#pragma once
#include "encounters/duel_power.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// A giant's power and the label over it.
class BuyonProperties : public DuelPower {
public:
    /// The first one to wake.
    static platform::Ref<BuyonProperties> instance;

    void Awake() override;
};

}  // namespace Zenthar
