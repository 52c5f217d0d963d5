#pragma once
#include <functional>

#include "encounters/encounter_fight.h"
#include "platform/base/vector.h"

namespace Zenthar {

class DuelPower;

/// A fight staged as a duel, for the enemies that end a level by their defeat: the camera
/// zooms in on the enemy and the health bars show; the hero and the enemy step apart to 1 unit,
/// turn, close to half a unit centred on the enemy's node (the hero on the side he came from),
/// and only then fight while both bars drain.
class EncounterDuel : public EncounterFight {
public:
    /// Where the enemy and the hero stand for the fight.
    platform::Vector3 currentPos;
    platform::Vector3 currentPos_Hero;
    /// Stepping apart, then stepping together, is under way.
    bool isMove1 = false;
    bool isMove2 = false;
    /// The hero's and the enemy's stepping-apart points.
    platform::Vector3 tmp;
    platform::Vector3 tmp1;

    /// A staged duel holds taps on nodes from its set-up until the hero is released: the
    /// hero must not walk off while the beaten enemy flies into him.
    static bool HoldsTaps();

    void Update() override;

protected:
    using EncounterFight::EncounterFight;

    /// The hero's power badge goes, the bars show, the camera zooms and pans to the enemy, and the
    /// fight places are set.
    void SetUpDuel();
    /// The hero's own walk stops and both start stepping apart, facing away from each other.
    void StepApart();
    /// The enemy's power and its label, or null while its parts are missing.
    virtual DuelPower* Strength() const = 0;
    /// The hero's side of a won fight: the enemy's defeat sounds and he stands.
    void HeroStands() const;
    /// The hero's side of a lost fight: he falls, with the loss and the enemy's win sounding.
    void HeroFalls() const;
    /// The enemy's figure faces right (`right`) or left.
    virtual void FaceRight(bool right) = 0;
    /// The enemy's figure turns around at the end of stepping apart.
    virtual void TurnAround() = 0;
    /// A beaten enemy is drawn into the hero: over his figure, it shrinks to nothing while it
    /// flies to his pick-up point over 1 s; `landed`, when given, runs as it arrives.
    void DrawIntoHero(std::function<void()> landed);
    /// A beaten enemy left on the board lets the hero's arrival complete: its body goes, and a
    /// hero the duel stopped walks on to the node. A staged duel's bars go and the camera takes
    /// back the whole board, for the next duel to stage its own.
    void ReleaseArrival();

private:
    /// The staged duel under way, if any.
    static platform::Ref<EncounterDuel> staged_;

    std::optional<int32_t> Power() const override;
    platform::TextMesh* PowerLabel() const override;
    /// Moves the hero and the enemy toward their points; true once both stand on them.
    bool StepToward(platform::Vector3 hero, platform::Vector3 enemy);
};

}  // namespace Zenthar
