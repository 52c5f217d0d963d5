#pragma once
#include <string>
#include <vector>

#include "platform/base/vector.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "presentation/setup_animation.h"

namespace Zenthar {

class PlayerManager;

/// A companion following the hero: it runs after him, takes a place near him to fight or to
/// watch a rescue, and cheers or despairs as he does.
class SwanDisciples : public Ostra::Tools::SetupAnimation {
public:
    float Deviation = 0.2f;
    float speed = 2.7f;
    bool isMove = false;
    bool isMoveTaget = false;
    bool isCheck = true;
    std::string discipleIdle;
    std::vector<std::string> discipleRun, discipleAnimaAttack, discipleAnimWin, discipleAnimLose;
    std::string discipleAnimFire;
    /// Not read.
    platform::Ref<platform::GameObject> spriteDie;
    std::string slotHand_L, nameAttachSword;
    /// The place near the hero it goes to.
    platform::Vector3 swanPos;
    /// The hero it follows, set when the board is built.
    platform::Ref<PlayerManager> playerManager;

    void Update() override;

    void OnRun();
    void DiscipleIdle();
    void OnAttack();
    void DiscipleWin();
    void DiscipleLose();
    void DiscipleFire();

protected:
    /// Puts its weapon in its hand.
    void Start() override;

private:
    /// Picks a place near the hero and runs there.
    void TakePlaceNearHero();
    /// Moves toward its place; once there, watches a rescue or fights.
    void MoveToPlace();
    void Step(platform::Vector3 to);
};

}  // namespace Zenthar
