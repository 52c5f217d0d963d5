#pragma once
#include <vector>

#include "encounters/ally_encounter.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
}

namespace Zenthar {

class StatueGohanAnim;

/// The stone statue of a boss level: woken by the hero, it charges the boss in the fight panel
/// and takes 100 of its power. The hero is not held; the panel holds the taps.
class StatueProperties : public AllyEncounter {
public:
    /// The first one to wake.
    static platform::Ref<StatueProperties> instance;

    platform::Ref<StatueGohanAnim> gohanAnim;

    StatueProperties();

    void Awake() override;
    /// The statue wakes; the hero stands.
    void Action() override;
    void ShowPanelFight() override;
    /// The statue jumps back onto its pedestal.
    void SceneEnded() override;
};

/// The statue's glow effects, set in the level data; nothing reads them.
class StatueEffect : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> listEffectBuff;
};

}  // namespace Zenthar
