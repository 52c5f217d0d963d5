#pragma once
#include "platform/base/vector.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace platform {
class SpriteRenderer;
}

namespace Zenthar {

/// The first level's pointing hand: it sweeps right along a growing arrow, again and again,
/// until the first tap on a node removes it.
class TutorialMap1 : public platform::Component {
public:
    static platform::Ref<TutorialMap1> instance;

    /// The hand.
    platform::Ref<platform::GameObject> ChiDan;
    /// How far the hand moves and the arrow grows each step.
    float speed = 0;
    /// Where a sweep starts and ends; only x counts.
    platform::Vector3 posStart, posEnd;
    /// Sweeping is on.
    bool isMove = false;
    /// The arrow, drawn with an adjustable width.
    platform::Ref<platform::SpriteRenderer> MuiTen;

    void Awake() override;
    void Start() override;

private:
    platform::Coroutine Sweep();
    platform::Coroutine TranformChiDan();
};

}  // namespace Zenthar
