#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"

namespace Zenthar {

class EnemyManager;
class PlayerManager;

/// An ally standing on a node, who strikes the boss of its board. Swept by the super power it
/// cuts the boss's power at once and goes; otherwise the first contact takes the hero, who
/// raises his weapon and glows, the ally wakes 0.4 s later, and a moment after that the fight
/// panel plays its scene, the boss's power drops and the hero stands idle. The panel removes
/// the ally when its scene ends. On a board without a boss nothing is cut and nothing pops up.
class AllyEncounter : public platform::Component {
public:
    /// The hero, wired by the board in advance (a key can wake the ally) and taken at contact.
    platform::Ref<PlayerManager> PP;
    /// One-shot contact flag.
    bool checkCollider = false;
    /// The registry of its board, whose first boss the ally strikes.
    platform::Ref<EnemyManager> enemyManager;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    /// The ally wakes; the hero stands.
    virtual void Action() = 0;
    /// The ally's scene in the fight panel; the boss loses the ally's cut and the hero stands.
    virtual void ShowPanelFight() = 0;

    /// The fight panel's scene of the ally ended, just before the ally goes.
    virtual void SceneEnded() {}

    /// How much power the ally takes from the boss.
    int32_t Cut() const { return cut_; }

protected:
    AllyEncounter(int32_t cut, float wakeSeconds, bool holdsHero)
        : cut_(cut), wakeSeconds_(wakeSeconds), holdsHero_(holdsHero) {}

    /// Waits 0.4 s, wakes the ally, waits the ally's own wake time, then shows its scene.
    platform::Coroutine Unlock();
    /// Once the scene shows: the boss loses the cut and the hero stands idle.
    void StrikeBoss();

private:
    int32_t cut_;
    float wakeSeconds_;
    /// Whether the hero is held in `Rescure` until the scene shows.
    bool holdsHero_;
};

}  // namespace Zenthar
