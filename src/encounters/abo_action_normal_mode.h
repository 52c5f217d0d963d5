#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

class AboManager;
class DisciplesBoss;
class PlayerManager;

/// A common enemy's fight in normal mode: on contact both attack, and 1.3 s later the powers
/// decide. The hero wins when his power is greater than the enemy's by absolute value, and adds
/// the enemy's power to his own; equal powers lose.
class AboAction_NormalMode : public platform::Component {
public:
    static platform::Ref<AboAction_NormalMode> instance;

    platform::Ref<PlayerManager> PP;
    platform::Ref<AboManager> aboManager;
    std::vector<platform::Ref<DisciplesBoss>> discipleEnemy;
    bool CheckCollider = false;

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    void checkAmount();
    /// When the level's mission is to defeat every enemy and none is left, the level is won;
    /// in every case the enemy's object goes.
    void CheckMission();

private:
    /// Under the super power: the enemy falls at once and gives its power.
    void SweptContact();
    void HeroWins(int32_t hero, int32_t enemy);
    void HeroLoses();
    void LeaveEnemyList();
    void TimeDelayForDetroyBoss();
    void TimeDelayForDetroyPlayer();
};

}  // namespace Zenthar
