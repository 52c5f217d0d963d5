#pragma once
#include <cstdint>

#include "platform/base/enum_names.h"

namespace Zenthar {

/// The weapons the hero can hold. A weapon's name is also the attachment drawn in the hero's
/// hand, the `nameWeapon` of its catalogue entry and the stem of its ownership key.
enum class Weapon : int32_t {
    kiem,
    Katana,
    DinhBa,
    Bua,
    DeadSword1,
    DeadSword2,
    ThanhLongDao,
    Whis,
    BanTayDongXuong,
    LuoiHai,
    quat_batieu,
};

}  // namespace Zenthar

namespace platform {

template <>
struct EnumNames<Zenthar::Weapon> {
    static constexpr const char* typeName = "Weapon";
    static constexpr std::array names{
        "kiem",         "Katana", "DinhBa",          "Bua",     "DeadSword1", "DeadSword2",
        "ThanhLongDao", "Whis",   "BanTayDongXuong", "LuoiHai", "quat_batieu"};
};

}  // namespace platform
