#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// Keeper of the unlocked level, and of the weapon every new install starts with.
/// Every scene carries one; the first registers.
class Game_Manager : public platform::Component {
public:
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* LevelMax = "LevelMax";

    static platform::Ref<Game_Manager> instance;

    /// The highest level the player may start from the home screen (1 on a new install).
    static int32_t GetLevel();
    static void SetLevel(int32_t indexLevel);

    /// Registers, and makes the first-run weapon grant once per install.
    void Awake() override;
};

}  // namespace Zenthar
