#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Zenthar {

class AboManager;
class ObakeAnimation;
class ObakeManager;
class PlayerManager;

/// A ghost's fight in normal mode, with the ghosts of its group: the power rule of the common
/// enemy, and a beaten ghost is absorbed into the hero. The super power gives it no short way.
class ObakeAction_NormalMode : public platform::Component {
public:
    platform::Ref<ObakeManager> obakeManager;
    /// Its entry in the enemy registry.
    platform::Ref<AboManager> aboManager;
    platform::Ref<PlayerManager> PP;
    /// The ghost's power label, hidden when it is absorbed.
    platform::Ref<platform::GameObject> CanvasHP;
    std::vector<platform::Ref<ObakeAnimation>> listObake;
    bool CheckCollider = false;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void checkAmount();
    void CheckMission();

private:
    void HeroWins(int32_t hero, int32_t enemy);
    void HeroLoses();
    void TimeDelayForDestroyObake();
    void TimeDelayForDestroyPlayer();
};

}  // namespace Zenthar
