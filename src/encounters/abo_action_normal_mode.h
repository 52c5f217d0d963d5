#pragma once
#include <vector>

#include "encounters/encounter_fight.h"
#include "platform/core/ref.h"

namespace Zenthar {

class AboManager;
class DisciplesBoss;

/// A common enemy's fight in normal mode: on contact both attack, and 1.3 s later its step
/// `checkAmount` decides by the common enemy's rule: the hero wins when his power is greater
/// than the enemy's by absolute value, and adds the enemy's power to his own; equal powers lose.
/// Its disciples fight, win and die with it.
class AboAction_NormalMode : public EncounterFight {
public:
    static platform::Ref<AboAction_NormalMode> instance;

    platform::Ref<AboManager> aboManager;
    std::vector<platform::Ref<DisciplesBoss>> discipleEnemy;

    AboAction_NormalMode();

    void Awake() override;
    /// When the level's mission is to defeat every enemy and none is left, the level is won;
    /// in every case the enemy's object goes.
    void CheckMission();

private:
    /// Under the super power: the enemy falls at once and gives its power.
    bool SweptAway(PlayerManager* hero) override;
    void StartAttack() override;
    std::optional<int32_t> Power() const override;
    void Beaten(int32_t power) override;
    void Won() override;
    platform::TextMesh* PowerLabel() const override;
    void TimeDelayForDetroyBoss();
};

}  // namespace Zenthar
