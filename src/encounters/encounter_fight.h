#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "encounters/fight_rule.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class TextMesh;
}

namespace Zenthar {

class PlayerManager;

/// A kind's fight: its rule, when it decides, and the names its steps are scheduled under.
struct FightCourse {
    FightRule rule;
    /// The step that decides, and how long after contact it runs.
    const char* decisionStep;
    float decisionSeconds;
    /// The step that removes a beaten hero.
    const char* heroRemovalStep;
};

/// The course of a fight between the hero and an encounter, shared by the fighting kinds.
/// The first contact takes the hero and holds him in the fight: the kind starts attacking, the
/// hero attacks, the fight sound plays and the decision is scheduled. The decision compares the
/// powers by the kind's rule: either the hero's power becomes the reward and the kind plays its
/// defeat and leaves the board, or the kind plays its win and 1.5 s later the hero's object goes
/// and the lose screen opens. The kinds fill in what their figures do at those moments.
/// While the two stand on one spot their power numbers stand side by side, until the hero
/// takes the kind's number or is removed.
class EncounterFight : public platform::Component {
public:
    /// The hero, taken at contact.
    platform::Ref<PlayerManager> PP;
    /// One-shot contact flag: once set, contact does nothing.
    bool CheckCollider = false;

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    explicit EncounterFight(const FightCourse& course) : course_(course) {}

    /// The fight itself, with the hero already taken: both attack, the fight sound plays and the
    /// decision is scheduled.
    void Action();

    /// Under the super power, before the one-shot flag counts: a kind with a short way past the
    /// fight takes it with `hero` and returns true.
    virtual bool SweptAway(PlayerManager* /*hero*/) { return false; }
    /// The kind turns to the hero and its figures start attacking.
    virtual void StartAttack() = 0;
    /// The kind's power, or nothing while its parts are missing: then nothing is decided.
    virtual std::optional<int32_t> Power() const = 0;
    /// The hero won with the kind's `power` and already holds his reward.
    virtual void Beaten(int32_t power) = 0;
    /// The kind won; the hero's removal is scheduled after this.
    virtual void Won() = 0;
    /// The label over the kind's figure, or null while there is none.
    virtual platform::TextMesh* PowerLabel() const = 0;

    /// The pop-up of a taken power over the hero, in blue, with the hero's buff; he goes idle.
    void ShowTakenPower(const std::string& text) const;

private:
    void Decide();
    /// The hero's label, or null while he has none.
    platform::TextMesh* HeroLabel() const;
    /// The hero's number to the side he came from, the kind's to the other.
    void PartLabels() const;
    /// The hero took the kind's power: his number goes back over his head, the kind's goes.
    void TakeLabel() const;

    FightCourse course_;
};

}  // namespace Zenthar
