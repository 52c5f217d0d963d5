#pragma once
#include <cstdint>

#include "platform/base/enum_names.h"

namespace Zenthar {

/// What the hero is doing, shared by the whole play scene; only `Idle` takes taps.
enum class StatePlayer : int32_t { Idle, Run, Attack, Win, Lose, Rescure, SuperPower_Rada, None };

}  // namespace Zenthar

namespace platform {

template <>
struct EnumNames<Zenthar::StatePlayer> {
    static constexpr const char* typeName = "StatePlayer";
    static constexpr std::array names{"Idle", "Run",     "Attack",          "Win",
                                      "Lose", "Rescure", "SuperPower_Rada", "None"};
};

}  // namespace platform
