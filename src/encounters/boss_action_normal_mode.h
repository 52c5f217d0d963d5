#pragma once
#include <memory>
#include <vector>

#include "encounters/encounter_duel.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
struct Sprite;
}  // namespace platform

namespace Zenthar {

class BossManager;

/// A boss's fight in normal mode. In a level whose mission is to defeat the boss its contact
/// stages a duel (the camera zooms in, the health bars show, the two step apart, turn and close
/// in); anywhere else, and under the super power, the fight starts at contact. Its step
/// `checkAmount` decides 1.5 s after the fight starts: the hero must be stronger and pays the
/// boss's power from his own. A beaten boss shrinks into the hero and stays at scale zero; a
/// winning boss removes the hero 1.5 s later and the lose screen opens.
class BossAction_NomalMode : public EncounterDuel {
public:
    /// The first one to wake.
    static platform::Ref<BossAction_NomalMode> instance;

    platform::Ref<BossManager> bossManager;
    /// Not read by the game.
    std::vector<std::shared_ptr<const platform::Sprite>> arrSprBoss;
    /// The boss's portrait on the health bars.
    std::shared_ptr<const platform::Sprite> sprBoss;
    /// The boss's power badge, hidden for the duel.
    platform::Ref<platform::GameObject> imgPower;

    BossAction_NomalMode();

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    /// The duel's start: both step apart from the boss's node.
    void MeetBoss();
    /// The boss shrinks into the hero's pick-up point over 1 s, and the mission check follows.
    void TimeDelayForDetroyBoss();
    /// In a level whose mission is to defeat the boss, with no boss left, the level is won;
    /// otherwise the beaten boss lets the hero go on.
    void CheckMission();

private:
    void StartAttack() override;
    DuelPower* Strength() const override;
    void Beaten(int32_t power) override;
    void Won() override;
    void FaceRight(bool right) override;
    void TurnAround() override;
    platform::Coroutine DelayShowWin();
};

}  // namespace Zenthar
