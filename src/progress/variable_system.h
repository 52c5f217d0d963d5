#pragma once
#include <cstdint>
#include <string>

namespace Zenthar {

/// The player's stored variables by name. Every getter asks the store again with the variable's
/// fixed default; every setter writes without flushing (the engine flushes at the frame's end).
class VariableSystem {
public:
    // Level progress.
    static int32_t IDLevelSelect();
    static void SetIDLevelSelect(int32_t value);
    static bool isFirstPlayGame();
    static void SetisFirstPlayGame(bool value);
    /// Not stored: the number of levels in the catalogue.
    static int32_t LevelMax();

    // Economy and weapons.
    static int32_t Coins();
    static void SetCoins(int32_t value);
    /// Pays `amount` coins (or takes them, when negative); the balance is held at the limits of
    /// an int32 rather than wrapping.
    static void AddCoins(int32_t amount);
    static int32_t Gems();
    static void SetGems(int32_t value);
    static int32_t Hints();
    static void SetHints(int32_t value);
    static std::string _Wepon();
    static void Set_Wepon(const std::string& value);
    static int32_t indexWeaponIsUsing();
    static void SetindexWeaponIsUsing(int32_t value);

    // Daily gift.
    static int32_t DateGift();
    static void SetDateGift(int32_t value);
    static int32_t Date();
    static void SetDate(int32_t value);

    // Achievements: targets and progress.
    static int32_t DefeatGiant();
    static void SetDefeatGiant(int32_t value);
    static int32_t DefeatGianted();
    static void SetDefeatGianted(int32_t value);
    static int32_t SaveHostage();
    static void SetSaveHostage(int32_t value);
    static int32_t SaveHostaged();
    static void SetSaveHostaged(int32_t value);
    static int32_t RescurePrincess();
    static void SetRescurePrincess(int32_t value);
    static int32_t RescurePrincessed();
    static void SetRescurePrincessed(int32_t value);
    static int32_t SlayDragon();
    static void SetSlayDragon(int32_t value);
    static int32_t SlayDragoned();
    static void SetSlayDragoned(int32_t value);
    static int32_t Spent();
    static void SetSpent(int32_t value);
    static int32_t Spented();
    static void SetSpented(int32_t value);

    // Prompts.
    static bool IsRate();
    static void SetIsRate(bool value);
    static bool IsShowRateFirst();
    static void SetIsShowRateFirst(bool value);
    static int32_t CountMatchShowRate();
    static void SetCountMatchShowRate(int32_t value);
    static bool IsShowPushFirst();
    static void SetIsShowPushFirst(bool value);
    static int32_t CountMatchShowPush();
    static void SetCountMatchShowPush(int32_t value);
    /// Nothing writes the key, so this is the time since the current scene loaded.
    static float CountTimePlay();
};

/// The key names of the hidden developer panel's tap counters, and of its switch that shows the
/// skip button in play (1 shows it).
struct KeyData {
    static constexpr const char* keyHackClickLogo = "Click_Logo";
    static constexpr const char* keyHackClickPlayer = "Click_Player";
    static constexpr const char* keyShowSkipButton = "isShowSkipButotn";
};

}  // namespace Zenthar
