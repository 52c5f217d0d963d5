#pragma once
#include "encounters/ally_encounter.h"
#include "platform/core/ref.h"

namespace Zenthar {

class MonkeyManager;

/// The caged monkey of a boss level: freed by the hero, it leaps at the boss in the fight panel
/// and takes 150 of its power. The hero is held until the scene shows.
class MonkeyAction_NormalMode : public AllyEncounter {
public:
    /// The first one to wake.
    static platform::Ref<MonkeyAction_NormalMode> instance;

    platform::Ref<MonkeyManager> monkeyManager;

    MonkeyAction_NormalMode();

    void Awake() override;
    /// The monkey bursts out of its cage; the hero stands.
    void Action() override;
    void ShowPanelFight() override;
};

}  // namespace Zenthar
