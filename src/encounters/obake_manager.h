#pragma once
#include "encounters/monsters.h"
#include "platform/core/ref.h"

namespace Zenthar {

class ObakeAction_NormalMode;
class ObakeAnimation;
class ObakeProperties;

/// A ghost's parts. Its entry in the enemy registry is the AboManager it also carries.
class ObakeManager : public Monsters {
public:
    static platform::Ref<ObakeManager> instance;

    platform::Ref<ObakeAction_NormalMode> obakeAction_NormalMode;
    platform::Ref<ObakeAnimation> obakeAnimation;
    platform::Ref<ObakeProperties> obakeProperties;

    void Awake() override;
};

}  // namespace Zenthar
