// The player's stored variables: defaults of a new install, encodings and the catalogue rebuild.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/time.h"
#include "platform/io/resources.h"
#include "progress/custom_player_prefs.h"
#include "progress/enum_extenstion.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "progress/weapons.h"
#include "support/engine_fixture.h"
#include "support/level_overlay.h"

namespace {

using namespace Zenthar;

// GoogleTest builds a new object of this class for each test, so each test gets its own engine
// fixture and reaches the store through `fixture.store`.
class PlayerData : public testing::Test {
protected:
    testing_support::EngineFixture fixture;
};

// The reader returns `int64_t` so that getters of different result types fit one table. A flag
// that is false then compares equal to 0.
struct Default {
    const char* name;
    std::function<int64_t()> read;
    int64_t expected;
};

TEST_F(PlayerData, ANewInstallReadsTheDefaults) {
    // The rows that read by key through CustomPlayerPrefs pass no default, so their 0 is the one
    // that getter falls back to. The non-zero defaults, such as 2 for Hints or 2000 for Spent,
    // come from the Game_Manager and VariableSystem getters. The name is only printed on failure
    // and does not select what is read.
    const Default defaults[] = {
        {"Level", Game_Manager::GetLevel, 1},
        {"currentLevel", [] { return CustomPlayerPrefs::GetInt("currentLevel"); }, 0},
        {"IDLevelSelect", VariableSystem::IDLevelSelect, 0},
        {"Played1", [] { return CustomPlayerPrefs::GetInt("Played1"); }, 0},
        {"CountToGet", [] { return CustomPlayerPrefs::GetInt("CountToGet"); }, 0},
        {"isFirstGamePlay", VariableSystem::isFirstPlayGame, 0},
        {"AwakeWeapon", [] { return CustomPlayerPrefs::GetInt("AwakeWeapon"); }, 0},
        {"Coins", VariableSystem::Coins, 0},
        {"Gems", VariableSystem::Gems, 0},
        {"Hints", VariableSystem::Hints, 2},
        {"WeaponIsUsing", VariableSystem::indexWeaponIsUsing, 0},
        {"kiembought", [] { return Weapons::IsBought(0); }, 0},
        {"DateGift", VariableSystem::DateGift, 0},
        {"CountDateGift", VariableSystem::Date, 1},
        {"DefeatGiant", VariableSystem::DefeatGiant, 20},
        {"DefeatGianted", VariableSystem::DefeatGianted, 0},
        {"SaveHostage", VariableSystem::SaveHostage, 10},
        {"SaveHostaged", VariableSystem::SaveHostaged, 0},
        {"RescurePrincess", VariableSystem::RescurePrincess, 5},
        {"RescurePrincessed", VariableSystem::RescurePrincessed, 0},
        {"SlayDragon", VariableSystem::SlayDragon, 2},
        {"SlayDragoned", VariableSystem::SlayDragoned, 0},
        {"Spent", VariableSystem::Spent, 2000},
        {"Spented", VariableSystem::Spented, 0},
        {"IsRate", VariableSystem::IsRate, 0},
        {"isShowRate", VariableSystem::IsShowRateFirst, 0},
        {"CountMatchShowRate", VariableSystem::CountMatchShowRate, 0},
        {"isShowPush", VariableSystem::IsShowPushFirst, 0},
        {"CountMatchShowPush", VariableSystem::CountMatchShowPush, 0},
        {"isShowSkipButotn", [] { return CustomPlayerPrefs::GetBool("isShowSkipButotn"); }, 0},
        {KeyData::keyHackClickLogo,
         [] { return CustomPlayerPrefs::GetInt(KeyData::keyHackClickLogo); }, 0},
        {KeyData::keyHackClickPlayer,
         [] { return CustomPlayerPrefs::GetInt(KeyData::keyHackClickPlayer); }, 0},
    };
    for (const Default& variable : defaults)
        EXPECT_EQ(variable.read(), variable.expected) << variable.name;
    // This getter gives text, which does not fit the integer table.
    EXPECT_EQ(VariableSystem::_Wepon(), "kiem");
    // Checked after all the reads above, so it also shows that asking for a default does not store
    // this key.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("GameStartFirstTime"));
}

TEST_F(PlayerData, PlayTimeIsTheTimeSinceTheSceneLoaded) {
    // At 60 frames a second, 90 frames make 1.5 seconds. The second check pins that number, since
    // the first alone would also pass if both clocks stood still.
    fixture.Frames(90);
    EXPECT_FLOAT_EQ(VariableSystem::CountTimePlay(), platform::Time::timeSinceLevelLoad());
    EXPECT_NEAR(VariableSystem::CountTimePlay(), 1.5f, 1e-4);
}

TEST_F(PlayerData, AFlagIsTrueOnlyWhenItHoldsOne) {
    // The values 2 and -1 are the telling ones: a conversion that takes any non-zero number as
    // true would pass for 0 and 1 and fail here.
    for (const int stored : {0, 1, 2, -1}) {
        CustomPlayerPrefs::SetInt("IsRate", stored);
        EXPECT_EQ(VariableSystem::IsRate(), stored == 1) << stored;
    }
}

TEST_F(PlayerData, DoublesComeBackIdentical) {
    // The comparison is exact, so the stored text needs enough digits to rebuild every bit. 0.1
    // and 1/3 have no finite binary form, and the last two values are the largest double and the
    // smallest positive one.
    for (const double value : {0.1, 1.0 / 3.0, -123456.789e-200, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min()}) {
        CustomPlayerPrefs::SetDouble("d", value);
        EXPECT_EQ(CustomPlayerPrefs::GetDouble("d"), value);
    }
}

TEST_F(PlayerData, UnreadableTextGivesTheDefault) {
    // Differs from the `MinValue` an absent key gives without a default, so a match proves that
    // the caller's fallback came back.
    const platform::DateTime fallback{42, platform::DateTime::Kind::Utc};
    // The whole text has to be a number. A reader in the manner of `strtod` would take 1.5 from
    // "1.5x" and 8 from "0x1p3", and both must give the default here.
    for (const char* junk : {"", "abc", "1.5x", "--3", "0x1p3"}) {
        CustomPlayerPrefs::SetString("k", junk);
        EXPECT_EQ(CustomPlayerPrefs::GetDouble("k", 7.5), 7.5) << junk;
        EXPECT_EQ(CustomPlayerPrefs::GetDateTime("k", fallback), fallback) << junk;
    }
    // Dates are stored as whole 64-bit numbers. "1.5" is a fine double but no date, and
    // 9223372036854775808 is 2^63, one more than an `int64_t` can hold.
    for (const char* notAnInteger : {"1.5", "9223372036854775808"}) {
        CustomPlayerPrefs::SetString("k", notAnInteger);
        EXPECT_EQ(CustomPlayerPrefs::GetDateTime("k", fallback), fallback) << notAnInteger;
    }
    EXPECT_EQ(CustomPlayerPrefs::GetDouble("absent"), 0);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("absent"), platform::DateTime::MinValue());
}

TEST_F(PlayerData, DatesComeBackWithTheirKind) {
    // The number needs 60 bits, so a path through a 32-bit integer would lose it.
    const platform::DateTime when{638000000000000000, platform::DateTime::Kind::Local};
    CustomPlayerPrefs::SetDateTime("when", when);
    EXPECT_EQ(CustomPlayerPrefs::GetDateTime("when"), when);
}

TEST_F(PlayerData, DeletingFlushesAtOnce) {
    CustomPlayerPrefs::SetInt("a", 1);
    CustomPlayerPrefs::DeleteKey("a");
    // DeleteKey is given no flag to save, yet nothing may be pending after it, the earlier SetInt
    // included.
    EXPECT_FALSE(fixture.store->IsDirty());
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("a"));
    CustomPlayerPrefs::SetInt("b", 2, /*isSaveImmediately=*/true);
    EXPECT_FALSE(fixture.store->IsDirty());
}

class LevelRebuild : public PlayerData {
protected:
    // The order matters: the four levels are written first, then the resource roots are pointed at
    // them, and last the held catalogue is dropped so that the next use loads it from the overlay.
    LevelRebuild() {
        testing_support::WriteLevels(overlay, 4);
        platform::Resources::SetRoots(POWERPATH_ASSET_DIR, overlay.path());
        Levels::asset().asset.reset();
    }
    // Undoes the constructor, so that later tests do not go on with the four generated levels.
    // This body runs before the `overlay` member is destroyed, so the roots no longer name the
    // folder when it goes.
    ~LevelRebuild() override {
        platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
        Levels::asset().asset.reset();
    }
    testing_support::TempDir overlay;
};

TEST_F(LevelRebuild, LevelsBelowTheUnlockedOneCountAsPlayed) {
    struct Case {
        int unlocked;
        int played;
    };
    // With level n unlocked, the n - 1 levels before it count as played, up to the four that
    // exist. Unlocking 3 marks indices 0 and 1, and unlocking 9 marks all four rather than running
    // past the end.
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{9, 4}}) {
        // Gives the rebuild something to clear: every level, this one included, must be back to
        // Playing afterwards.
        Levels::SetGameState(0, GameState::Win);
        Game_Manager::SetLevel(c.unlocked);
        LevelConfig::_LevelConfig();
        for (int index = 0; index < Levels::Count(); ++index) {
            EXPECT_EQ(Levels::GetLevelState(index),
                      index < c.played ? LevelState::Played : LevelState::NotPlay)
                << "unlocked " << c.unlocked << ", index " << index;
            EXPECT_EQ(Levels::GetGameState(index), GameState::Playing);
        }
    }
}

}  // namespace

namespace {

TEST(EnumExtenstion, NamesMatchWithoutRegardToCase) {
    using Zenthar::EnumExtenstion;
    using Zenthar::MissionType;
    EXPECT_EQ(EnumExtenstion::ParseEnum<MissionType>("KillBoss"), MissionType::KillBoss);
    EXPECT_EQ(EnumExtenstion::ParseEnum<MissionType>("killallenemy"), MissionType::KillAllEnemy);
    // An unknown name throws instead of turning into some default member, so a caller with
    // unchecked text has to expect the exception.
    EXPECT_THROW(EnumExtenstion::ParseEnum<MissionType>("KillEveryone"), std::invalid_argument);
}

}  // namespace
