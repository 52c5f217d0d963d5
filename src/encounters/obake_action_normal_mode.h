#pragma once
#include <vector>

#include "encounters/encounter_fight.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Zenthar {

class AboManager;
class ObakeAnimation;
class ObakeManager;

/// A ghost's fight in normal mode, with the ghosts of its group: the power rule of the common
/// enemy, decided by its step `checkAmount` 1.3 s after contact, and a beaten ghost is absorbed
/// into the hero. The super power gives it no short way.
class ObakeAction_NormalMode : public EncounterFight {
public:
    platform::Ref<ObakeManager> obakeManager;
    /// Its entry in the enemy registry.
    platform::Ref<AboManager> aboManager;
    /// The ghost's power label, hidden when it is absorbed.
    platform::Ref<platform::GameObject> CanvasHP;
    std::vector<platform::Ref<ObakeAnimation>> listObake;

    ObakeAction_NormalMode();

    void CheckMission();

private:
    void StartAttack() override;
    std::optional<int32_t> Power() const override;
    void Beaten(int32_t power) override;
    void Won() override;
    platform::TextMesh* PowerLabel() const override;
    void TimeDelayForDestroyObake();
};

}  // namespace Zenthar
