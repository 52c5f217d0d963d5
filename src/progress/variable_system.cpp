/*
 * Gives each stored player variable a getter and a setter, most of them generated by two macros
 * from a name, a key and a default. Values pass directly to CustomPlayerPrefs and no copy is kept
 * here. The hand-written members cover what the macros can't: a string, a bounded sum, a catalogue
 * count and a time.
 */
#include "progress/variable_system.h"

#include <algorithm>
#include <limits>

#include "platform/core/time.h"
#include "progress/custom_player_prefs.h"
#include "progress/levels.h"

namespace Zenthar {

// Each variable: its key and default, read and written through CustomPlayerPrefs.
#define POWERPATH_INT_VARIABLE(Name, Key, Default)      \
    int32_t VariableSystem::Name() {                    \
        return CustomPlayerPrefs::GetInt(Key, Default); \
    }                                                   \
    void VariableSystem::Set##Name(int32_t value) {     \
        CustomPlayerPrefs::SetInt(Key, value);          \
    }

// Takes no default, so a flag that was never stored reads as false. The setter's name is pasted
// from `Name` as it stands, which is why isFirstPlayGame gets SetisFirstPlayGame.
#define POWERPATH_FLAG_VARIABLE(Name, Key)       \
    bool VariableSystem::Name() {                \
        return CustomPlayerPrefs::GetBool(Key);  \
    }                                            \
    void VariableSystem::Set##Name(bool value) { \
        CustomPlayerPrefs::SetBool(Key, value);  \
    }

// The key can differ from the name: Date lives under "CountDateGift" and indexWeaponIsUsing under
// "WeaponIsUsing". Changing a key cuts players off from the value they have stored. A default is
// returned but not written, so Hints reads 2 until SetHints is called.
POWERPATH_INT_VARIABLE(IDLevelSelect, "IDLevelSelect", 0)
POWERPATH_INT_VARIABLE(Coins, "Coins", 0)
POWERPATH_INT_VARIABLE(Gems, "Gems", 0)
POWERPATH_INT_VARIABLE(Hints, "Hints", 2)
POWERPATH_INT_VARIABLE(indexWeaponIsUsing, "WeaponIsUsing", 0)
POWERPATH_INT_VARIABLE(DateGift, "DateGift", 0)
POWERPATH_INT_VARIABLE(Date, "CountDateGift", 1)
POWERPATH_INT_VARIABLE(DefeatGiant, "DefeatGiant", 20)
POWERPATH_INT_VARIABLE(DefeatGianted, "DefeatGianted", 0)
POWERPATH_INT_VARIABLE(SaveHostage, "SaveHostage", 10)
POWERPATH_INT_VARIABLE(SaveHostaged, "SaveHostaged", 0)
POWERPATH_INT_VARIABLE(RescurePrincess, "RescurePrincess", 5)
POWERPATH_INT_VARIABLE(RescurePrincessed, "RescurePrincessed", 0)
POWERPATH_INT_VARIABLE(SlayDragon, "SlayDragon", 2)
POWERPATH_INT_VARIABLE(SlayDragoned, "SlayDragoned", 0)
POWERPATH_INT_VARIABLE(Spent, "Spent", 2000)
POWERPATH_INT_VARIABLE(Spented, "Spented", 0)
POWERPATH_INT_VARIABLE(CountMatchShowRate, "CountMatchShowRate", 0)
POWERPATH_INT_VARIABLE(CountMatchShowPush, "CountMatchShowPush", 0)

POWERPATH_FLAG_VARIABLE(isFirstPlayGame, "isFirstGamePlay")
POWERPATH_FLAG_VARIABLE(IsRate, "IsRate")
POWERPATH_FLAG_VARIABLE(IsShowRateFirst, "isShowRate")
POWERPATH_FLAG_VARIABLE(IsShowPushFirst, "isShowPush")

#undef POWERPATH_INT_VARIABLE
#undef POWERPATH_FLAG_VARIABLE

std::string VariableSystem::_Wepon() {
    // The default is the name of the first member of Weapon, so it has to change along with that
    // name.
    return CustomPlayerPrefs::GetString("Wepon", "kiem");
}
void VariableSystem::Set_Wepon(const std::string& value) {
    CustomPlayerPrefs::SetString("Wepon", value);
}

void VariableSystem::AddCoins(int32_t amount) {
    // Widening comes before the addition, so the sum itself cannot overflow: 2147483647 plus 10 is
    // 2147483657, which is then held at 2147483647. Zero is no floor: 5 coins and an amount of −8
    // store −3.
    const int64_t sum = int64_t{Coins()} + amount;
    SetCoins(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max())));
}

int32_t VariableSystem::LevelMax() {
    // The first call may load the catalogue, and so can throw if the file is bad.
    return Levels::Count();
}

float VariableSystem::CountTimePlay() {
    return CustomPlayerPrefs::GetFloat("CountTimePlay", platform::Time::timeSinceLevelLoad());
}

}  // namespace Zenthar
