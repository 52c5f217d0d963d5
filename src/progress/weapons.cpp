/*
 * Loads the weapon catalogue from JSON and joins it with the player's stored ownership. Fixed data
 * such as size, sprite and type comes from the shared catalogue, which is loaded on first use,
 * while ownership is kept in the preferences under a key made from the weapon's name. The selected
 * weapon is stored by index instead. Callers address a weapon by its position in the file, not by
 * its `id`.
 */
#include "progress/weapons.h"

#include <set>

#include "platform/io/json_fields.h"
#include "platform/io/resources.h"
#include "progress/custom_player_prefs.h"
#include "progress/variable_system.h"
#include "progress/weapon.h"

namespace Zenthar {
namespace {

std::vector<std::string> ReadNames(const std::vector<platform::JsonValue>& values) {
    std::vector<std::string> names;
    for (const auto& value : values) names.push_back(value.String());
    return names;
}

/// Weapon `index` of the file. `id` defaults to the index; the unread flags and lists to
/// false and empty, the rotation to none and the type to `Common`.
WeaponConfig ReadWeapon(const platform::JsonValue& value, int32_t index) {
    auto fields = value.Object();
    WeaponConfig config;
    config.id = fields.OptionalInt("id").value_or(index);
    // Going through the enum rejects a name that is no member of Weapon, so a new weapon must be
    // added there before the file can use it.
    config.nameWeapon = platform::NameOf(fields.Enum<Weapon>("nameWeapon"));
    config.arrayAnimation = ReadNames(fields.OptionalArray("arrayAnimation"));
    config.isBought = fields.OptionalBool("isBought").value_or(false);
    config.isUsing = fields.OptionalBool("isUsing").value_or(false);
    // Size, sprite and name have no fallback here, unlike the optional fields around them.
    config.sizeWeapon = fields.Vector2("sizeWeapon");
    config.rotateWeapon = fields.OptionalVector3("rotateWeapon").value_or(platform::Vector3());
    config.spriteWeapon = fields.String("spriteWeapon");
    config.typeWeapon = fields.OptionalEnum<WeaponConfig::TypeWeapon>("typeWeapon")
                            .value_or(WeaponConfig::TypeWeapon::Common);
    fields.RejectUnknown();
    return config;
}

// Weapon "kiem" gets the key "kiembought". Ownership therefore follows the name: reordering the
// file keeps it, while renaming a weapon loses it.
std::string BoughtKey(int32_t index) {
    return Weapons::GetNameWeapon(index) + "bought";
}

}  // namespace

ResourceAsset<Weapons>& Weapons::asset() {
    // Only the path is set here; the first `Value` reads the file.
    static ResourceAsset<Weapons> weapons("Data/Weapons");
    return weapons;
}

std::unique_ptr<Weapons> Weapons::Load(const std::string& path) {
    return Parse(platform::Resources::ReadText(path, ".json"),
                 platform::Resources::DisplayName(path, ".json"));
}

std::unique_ptr<Weapons> Weapons::Parse(const std::string& text, const std::string& fileName) {
    const auto document = platform::ParseJson(text, fileName);
    platform::JsonFields fields(document, fileName, "");
    const auto entries = fields.Array("weaponConfig");
    // The first run gives the player weapon 0.
    if (entries.empty()) fields.Fail("weaponConfig", "expected at least one weapon");
    fields.RejectUnknown();
    auto weapons = std::make_unique<Weapons>();
    std::set<std::string> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entry is read in full first, so an unknown field or name is reported before a
        // duplicate.
        auto config = ReadWeapon(entries[i], static_cast<int32_t>(i));
        // Two entries of one name would share their ownership key.
        if (!names.insert(config.nameWeapon).second)
            entries[i].Object().Fail("nameWeapon", "duplicate weapon " + config.nameWeapon);
        // The move empties `config`, so it must come after the duplicate check, which still needs
        // the name.
        weapons->weaponConfig.push_back(std::move(config));
    }
    return weapons;
}

int32_t Weapons::Count() {
    return static_cast<int32_t>(asset().Value().weaponConfig.size());
}

const WeaponConfig& Weapons::GetweaponConfig(int32_t index) {
    // Throws std::out_of_range for an index outside the catalogue, negative ones included, since
    // they become huge when made unsigned. The getters below, and the ownership calls that build a
    // key, inherit this check.
    return asset().Value().weaponConfig.at(static_cast<std::size_t>(index));
}

int32_t Weapons::GetId(int32_t index) {
    return GetweaponConfig(index).id;
}

const std::string& Weapons::GetNameWeapon(int32_t index) {
    // Refers to the string inside the shared catalogue, so copy it if it must outlive a reload.
    return GetweaponConfig(index).nameWeapon;
}

const std::vector<std::string>& Weapons::GetArrayAnim(int32_t index) {
    return GetweaponConfig(index).arrayAnimation;
}

platform::Vector2 Weapons::GetSizeWeapon(int32_t index) {
    return GetweaponConfig(index).sizeWeapon;
}

platform::Vector3 Weapons::GetRotateWeapon(int32_t index) {
    return GetweaponConfig(index).rotateWeapon;
}

const std::string& Weapons::GetSprite(int32_t index) {
    return GetweaponConfig(index).spriteWeapon;
}

WeaponConfig::TypeWeapon Weapons::GetTypeWeapon(int32_t index) {
    return GetweaponConfig(index).typeWeapon;
}

bool Weapons::IsBought(int32_t index) {
    // A weapon with no stored key counts as not owned. The `isBought` field read from the file is
    // not consulted.
    return CustomPlayerPrefs::GetBool(BoughtKey(index));
}

void Weapons::SetIsBought(int32_t indexWeapon, bool isState) {
    CustomPlayerPrefs::SetBool(BoughtKey(indexWeapon), isState);
}

void Weapons::SetIsUsing(int32_t index) {
    // Stores the index alone, without checking it against the catalogue. The held weapon's name is
    // a separate variable that the caller sets, as Game_Manager::Awake does through Set_Wepon.
    VariableSystem::SetindexWeaponIsUsing(index);
}

int32_t Weapons::WeaponUnlocked() {
    int32_t owned = 0;
    // Reads the store once per weapon, so the count follows the current ownership. Weapon 0 is
    // included once it has been granted.
    for (int32_t i = 0; i < Count(); ++i) owned += IsBought(i) ? 1 : 0;
    return owned;
}

bool Weapons::IsUsing(int32_t index) {
    return CustomPlayerPrefs::GetBool(GetNameWeapon(index) + "using");
}

void Weapons::Reset() {
    // Works once per store: after the marker is set, later calls return here and leave the
    // player's purchases alone.
    if (CustomPlayerPrefs::GetInt("resetWeapon") != 0) return;
    CustomPlayerPrefs::SetInt("resetWeapon", 1);
    // Starts at 1 because weapon 0 is the starting weapon and is granted just below.
    for (int32_t i = 1; i < Count(); ++i) SetIsBought(i, false);
    SetIsBought(0, true);
    SetIsUsing(0);
}

}  // namespace Zenthar
