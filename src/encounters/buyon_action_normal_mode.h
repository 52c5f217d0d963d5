#pragma once
#include <memory>
#include <vector>

#include "encounters/encounter_duel.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
struct Sprite;
}  // namespace platform

namespace Zenthar {

class BuyonManager;

/// A giant's fight in normal mode. In a level whose mission is to defeat the giant its contact
/// stages a duel like the boss's; anywhere else the fight starts at contact. Under the super
/// power the giant gives the hero its power without a fight, except in a level whose mission is
/// to rescue the princess, where it fights at once. A beaten giant shrinks into the hero, and
/// once the mission check has run its object goes.
class BuyonAction_NormalMode : public EncounterDuel {
public:
    /// The first one to wake.
    static platform::Ref<BuyonAction_NormalMode> instance;

    platform::Ref<BuyonManager> buyonManager;
    /// Not read by the game.
    std::vector<std::shared_ptr<const platform::Sprite>> arrSprBoss;
    /// The giant's portrait on the health bars.
    std::shared_ptr<const platform::Sprite> sprbuyon;
    /// The giant's power badge, hidden for the duel and as it is beaten.
    platform::Ref<platform::GameObject> imgPower;

    BuyonAction_NormalMode();

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    /// The duel's start: both step apart from the giant's node.
    void MeetBoss();
    /// The giant shrinks into the hero's pick-up point over 1 s; as it lands the hero glows and
    /// the mission check follows.
    void TimeDelayForDetroyBoss();
    /// In a level whose mission is to defeat the giant, with no giant left, the level is won;
    /// otherwise the hero stands and may go on. Either way the giant's object goes, and its entry
    /// in the registry with it.
    void CheckMission();

private:
    /// Under the super power: the hero takes the giant's power without a fight; in a level
    /// whose mission is to rescue the princess the giant fights instead.
    bool SweptAway(PlayerManager* hero) override;
    void StartAttack() override;
    DuelPower* Strength() const override;
    void Beaten(int32_t power) override;
    void Won() override;
    void FaceRight(bool right) override;
    void TurnAround() override;
    /// Turns the giant toward the hero.
    void FaceHero();
};

}  // namespace Zenthar
