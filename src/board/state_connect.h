#pragma once
#include <cstdint>

#include "platform/base/enum_names.h"

namespace Zenthar {

/// Whether a lane can be walked: `NotConnect` blocks it (a burning bridge until it is put out).
enum class StateConnect : int32_t { Connect, NotConnect };

}  // namespace Zenthar

namespace platform {

template <>
struct EnumNames<Zenthar::StateConnect> {
    static constexpr const char* typeName = "StateConnect";
    static constexpr std::array names{"Connect", "NotConnect"};
};

}  // namespace platform
