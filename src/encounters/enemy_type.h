#pragma once
#include <cstdint>

#include "platform/base/enum_names.h"

namespace Zenthar {

/// Which kind of enemy an entry of the enemy registry is.
enum class EnemyType : int32_t { Abo, Obake, Boss, Buyon };

}  // namespace Zenthar

namespace platform {

template <>
struct EnumNames<Zenthar::EnemyType> {
    static constexpr const char* typeName = "EnemyType";
    static constexpr std::array names{"Abo", "Obake", "Boss", "Buyon"};
};

}  // namespace platform
