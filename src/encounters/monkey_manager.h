#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

class EnemyManager;
class MonkeyAction_NormalMode;
class MonkeyAnimation;
class MonkeyProperties;

/// The monkey ally's parts.
class MonkeyManager : public platform::Component {
public:
    /// The first one to wake.
    static platform::Ref<MonkeyManager> instance;

    platform::Ref<MonkeyProperties> monkeyProperties;
    platform::Ref<MonkeyAnimation> monkeyAnimation;
    platform::Ref<MonkeyAction_NormalMode> monkeyAction_NormalMode;
    /// The registry of its board, whose first boss the monkey strikes.
    platform::Ref<EnemyManager> enemyManager;

    void Awake() override;
};

}  // namespace Zenthar
