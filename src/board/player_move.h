#pragma once
#include <vector>

#include "platform/base/vector.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Collider2D;
}

namespace Zenthar {

class EnemyManager;
class Locate;
class MapControl;
class PlayerAnimation;

/// What a tap on a node does, as the hero's movement judges it.
enum class TapAnswer {
    Held,      ///< a super-power offer or run, a fight panel or a done mission holds every tap
    Dropped,   ///< ignored without a word: the hero is busy, or no lane joins the nodes
    Refused,   ///< the node is locked or the lane blocked: the player is told
    Teleport,  ///< a teleporter is ready: the hero jumps there
    Walk,      ///< the hero walks there
};

/// Turns a tap on a node into the hero's walk along a lane, refuses the taps it must (saying so
/// when the hero is idle), and completes an arrival: the node locks behind him, the arrows show
/// the ways on, and no way on loses the level.
class PlayerMove : public platform::Component {
public:
    static platform::Ref<PlayerMove> instance;

    platform::Ref<PlayerAnimation> playerAnim;
    /// The board's map graph: its arrows, its lanes and its ways on. Set when the board is built.
    platform::Ref<MapControl> map;
    /// The board's enemy registry, whose mission targets decide whether taps still count.
    platform::Ref<EnemyManager> enemyManager;
    /// World units per second.
    float speed = 2.5f;
    platform::Vector3 target;
    /// A walk is under way, or its arrival is not yet complete.
    bool isMove = false;
    /// The node the hero stands on or walks to.
    platform::Ref<Locate> locateCurrent;
    /// The last thing touched that is neither a node nor a statue; the arrival waits for it to go.
    platform::Ref<platform::Collider2D> enemy;
    int countLocate = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

    void OnLocateSelect(Locate* _locate);
    void StartMoveTarget(platform::Vector3 _taget, float _speed);
    bool FinishMove() const;
    bool FinishAttack() const;
    /// Whether a tap now would be handled rather than dropped by the rules before the walk.
    bool IsReadyForTap() const;
    /// What a tap on `tapped` would do now: the judgement OnLocateSelect acts on.
    TapAnswer AnswerTap(Locate& tapped) const;
    /// Whether a tap on `tapped` now would move the hero (a walk or a teleport).
    bool AcceptsTap(Locate& tapped) const;

private:
    /// Rules 1 and 3 of a tap: the super-power offer or run, or a fight panel, holds taps.
    static bool HeldByPanels();
    void Teleport(Locate& tapped);
    void WalkTo(Locate& tapped);
    void CompleteArrival();
    void ShowVisited(Locate& node);
};

}  // namespace Zenthar
