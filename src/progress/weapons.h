#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/vector.h"
#include "progress/resource_asset.h"

namespace Zenthar {

/// One weapon of the catalogue.
struct WeaponConfig {
    enum class TypeWeapon : int32_t { Common, Rare };

    /// Identifier in the file; the game never reads it.
    int32_t id = 0;
    /// A `Weapon` name: the attachment drawn in the hero's hand and the stem of its stored keys.
    std::string nameWeapon;
    /// Not read by the game.
    std::vector<std::string> arrayAnimation;
    /// Not read by the game: ownership lives in the settings store.
    bool isBought = false;
    /// Not read by the game: the weapon in use lives in the settings store.
    bool isUsing = false;
    /// Size of the big picture on the weapon screen, in canvas units.
    platform::Vector2 sizeWeapon;
    /// Rotation of the big picture, in degrees about x, y and z.
    platform::Vector3 rotateWeapon;
    /// Resource path of the big picture, such as "art/weapons/kiem".
    std::string spriteWeapon;
    /// Not read by the game.
    TypeWeapon typeWeapon = TypeWeapon::Common;
};

/// The weapon catalogue, loaded once from "Data/Weapons"; ownership and the weapon in use are
/// stored per player. Every `index` is within 0 … Count − 1.
class Weapons {
public:
    /// Every weapon in catalogue order.
    std::vector<WeaponConfig> weaponConfig;

    /// The shared catalogue's loader, with path "Data/Weapons".
    static ResourceAsset<Weapons>& asset();
    /// The catalogue of a resource path; throws platform::ExitError (bad input) when the file
    /// is missing or malformed.
    static std::unique_ptr<Weapons> Load(const std::string& path);
    /// The catalogue in `text`; `fileName` names the file in errors.
    static std::unique_ptr<Weapons> Parse(const std::string& text, const std::string& fileName);

    static int32_t Count();
    static const WeaponConfig& GetweaponConfig(int32_t index);
    static int32_t GetId(int32_t index);
    static const std::string& GetNameWeapon(int32_t index);
    static const std::vector<std::string>& GetArrayAnim(int32_t index);
    static platform::Vector2 GetSizeWeapon(int32_t index);
    static platform::Vector3 GetRotateWeapon(int32_t index);
    static const std::string& GetSprite(int32_t index);
    static WeaponConfig::TypeWeapon GetTypeWeapon(int32_t index);

    /// Whether the player owns the weapon ("<nameWeapon>bought" equals 1).
    static bool IsBought(int32_t index);
    /// Stores ownership as 1 or 0 under "<nameWeapon>bought".
    static void SetIsBought(int32_t indexWeapon, bool isState);
    /// Stores the weapon in use ("WeaponIsUsing").
    static void SetIsUsing(int32_t index);
    /// How many weapons the player owns.
    static int32_t WeaponUnlocked();
    /// Whether "<nameWeapon>using" equals 1; nothing writes that key.
    static bool IsUsing(int32_t index);
    /// Once per install ("resetWeapon" 0 → 1): weapon 0 owned and in use, every other not owned.
    static void Reset();
};

}  // namespace Zenthar

namespace platform {

template <>
struct EnumNames<Zenthar::WeaponConfig::TypeWeapon> {
    static constexpr const char* typeName = "TypeWeapon";
    static constexpr std::array names{"Common", "Rare"};
};

}  // namespace platform
