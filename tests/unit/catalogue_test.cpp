/*
 * Checks the level and weapon catalogues: the shipped files, the defaults for absent fields, the
 * error for each malformed file, and weapon ownership in the settings store. Each catalogue is
 * loaded on first use and then kept in a static holder shared by the whole process, so the
 * fixtures empty both holders around each test. Tests of defaults and errors call `Parse` on text
 * and bypass the holders; the others go through the static getters. The ownership tests also need
 * a current settings store, which a derived fixture supplies from memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/base/exit_error.h"
#include "platform/io/resources.h"
#include "platform/io/settings_store.h"
#include "progress/custom_player_prefs.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "progress/weapon.h"
#include "progress/weapons.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

/// The message of the bad-input error `action` throws, or "no error".
std::string BadInputMessage(const std::function<void()>& action) {
    // Takes an action instead of text, so that the same check serves both direct parsing and a
    // load through the getters.
    try {
        action();
    } catch (const platform::ExitError& error) {
        EXPECT_EQ(error.status(), platform::ExitStatus::BadInput);
        return error.what();
    }
    return "no error";
}

/// Every test starts from the shipped assets and catalogues not yet loaded, and leaves them so.
class CatalogueTest : public testing::Test {
protected:
    // Runs before as well as after, so a test does not depend on its predecessor having cleaned
    // up.
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }

    static void Forget() {
        // Also drops an overlay folder that a test has set, which would otherwise be searched by
        // later tests.
        platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
        // Emptying the holder is enough: the next getter finds nothing there and loads the file
        // again.
        Levels::asset().asset.reset();
        Weapons::asset().asset.reset();
    }
};

TEST_F(CatalogueTest, ShippedLevelsStartWithLevelOne) {
    ASSERT_EQ(Levels::Count(), 24);
    // Getters count from 0, so index 0 is level one.
    EXPECT_EQ(Levels::GetMissionLevel(0), MissionType::KillAllEnemy);
    EXPECT_EQ(Levels::GetLevelState(0), LevelState::NotPlay);
    EXPECT_EQ(Levels::GetGameState(0), GameState::Playing);
    EXPECT_EQ(Levels::GetRewardCoin(0), 100);
    EXPECT_EQ(Levels::GetRewardGem(0), 0);
    EXPECT_EQ(Levels::GetLevelDifficulty(0), LevelDifficulty::Easy);
}

TEST_F(CatalogueTest, ShippedWeaponsFollowTheWeaponOrder) {
    // A weapon's index in the catalogue doubles as its enum value. If the counts differed, the
    // casts in the loop would pair rows with the wrong names, so the test stops here.
    ASSERT_EQ(Weapons::Count(), static_cast<int32_t>(platform::EnumCount<Weapon>()));
    for (int32_t i = 0; i < Weapons::Count(); ++i) {
        const std::string name(platform::NameOf(static_cast<Weapon>(i)));
        EXPECT_EQ(Weapons::GetNameWeapon(i), name);
        EXPECT_EQ(Weapons::GetSprite(i), "art/weapons/" + name);
        EXPECT_GT(Weapons::GetSizeWeapon(i).x, 0);
        EXPECT_GT(Weapons::GetSizeWeapon(i).y, 0);
    }
}

TEST_F(CatalogueTest, StateChangesLastUntilTheCatalogueIsLoadedAgain) {
    // The setters change only the loaded catalogue in memory, so a reload brings back the values
    // from the file.
    Levels::SetLevelState(0, LevelState::Played);
    Levels::SetGameState(0, GameState::Win);
    EXPECT_EQ(Levels::GetLevelState(0), LevelState::Played);
    EXPECT_EQ(Levels::GetGameState(0), GameState::Win);

    Levels::asset().asset.reset();  // as after a restart
    EXPECT_EQ(Levels::GetLevelState(0), LevelState::NotPlay);
    EXPECT_EQ(Levels::GetGameState(0), GameState::Playing);
}

TEST_F(CatalogueTest, AbsentFieldsTakeTheirDefaults) {
    // The default is Normal, although the shipped level one is Easy because its file says so.
    EXPECT_EQ(LevelConfig().levelDifficulty, LevelDifficulty::Normal);

    const auto levels = Levels::Parse(
        R"({"configs": [{"MissionType": "KillBoss", "CoinGift": 5},
                        {"MissionType": "KillBuyon", "CoinGift": 7}]})",
        "Levels.json");
    // The second level is the telling one: its `Id` is 2, so ids are given by position, counting
    // from 1.
    const LevelConfig& second = levels->configs.at(1);
    EXPECT_EQ(second.Id, 2);
    EXPECT_EQ(second.MissionType, MissionType::KillBuyon);
    EXPECT_EQ(second.LevelState, LevelState::NotPlay);
    EXPECT_EQ(second.GameState, GameState::Playing);
    EXPECT_EQ(second.TypeMap, TypeMap::VoDai);
    EXPECT_EQ(second.CoinGift, 7);
    EXPECT_EQ(second.GemGift, 0);
    EXPECT_EQ(second.levelDifficulty, LevelDifficulty::Normal);

    const auto weapons = Weapons::Parse(
        R"({"weaponConfig": [{"nameWeapon": "Bua", "sizeWeapon": [2, 3],
                              "spriteWeapon": "art/weapons/Bua"}]})",
        "Weapons.json");
    const WeaponConfig& weapon = weapons->weaponConfig.at(0);
    // Weapon ids count from 0, unlike level ids.
    EXPECT_EQ(weapon.id, 0);
    const platform::Vector2 size{2, 3};
    EXPECT_EQ(weapon.sizeWeapon, size);
    EXPECT_EQ(weapon.rotateWeapon, platform::Vector3());
    EXPECT_EQ(weapon.typeWeapon, WeaponConfig::TypeWeapon::Common);
    EXPECT_TRUE(weapon.arrayAnimation.empty());
}

// Loads a broken file, repairs it and loads again. This would fail if a failed load left something
// in the holder, because the second call would then not read the file.
TEST_F(CatalogueTest, FailedLoadNamesTheFileAndTriesAgainNextTime) {
    const testing_support::TempDir overlay;
    const auto file = overlay.Write("Data/Levels.json", R"({"levels": []})");
    // The overlay's file is taken before the shipped one of the same name, and the error gives its
    // full path.
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, overlay.path());

    EXPECT_EQ(BadInputMessage([] { Levels::Count(); }), file.string() + ": configs: missing");
    EXPECT_FALSE(Levels::asset().asset);

    // Overwrites the same file, so no change of folders is needed before the next try.
    overlay.Write("Data/Levels.json", R"({"configs": [{"MissionType": "KillBoss", "CoinGift": 1},
                                      {"MissionType": "KillBoss", "CoinGift": 2}]})");
    // Two levels, not the 24 shipped ones: the count comes from the repaired overlay file.
    EXPECT_EQ(Levels::Count(), 2);
}

/// One malformed catalogue and the one line it must give.
struct BrokenCatalogue {
    const char* name;
    // Chosen per row, so one table and one test cover both catalogues.
    std::function<void(const std::string&)> parse;
    const char* text;
    const char* message;
};

// Drops the parsed result, as only the error matters here, and fixes the file name that the
// messages start with.
void ParseLevels(const std::string& text) {
    Levels::Parse(text, "Levels.json");
}
void ParseWeapons(const std::string& text) {
    Weapons::Parse(text, "Weapons.json");
}

class CatalogueErrors : public testing::TestWithParam<BrokenCatalogue> {};

TEST_P(CatalogueErrors, NameTheFileAndTheField) {
    // The text is parsed inside the lambda, so the exception is thrown where the helper can catch
    // it.
    const auto& broken = GetParam();
    EXPECT_EQ(BadInputMessage([&] { broken.parse(broken.text); }), broken.message);
}

// Each row is name, parser, text and message. Unlike the board's patches, each text is a complete
// file and has to be valid up to the fault it is about. In `SyntaxError` the text ends after the
// bracket in column 13, so the error is placed at column 14. `MisspeltField` and
// `TwiceTheSameWeapon` put the fault in the second entry, which shows that the index in the
// message follows the entry. Lists of allowed names are spelled out, so a new enum value changes
// these rows as well.
const BrokenCatalogue brokenCatalogues[] = {
    {"SyntaxError", ParseLevels, R"({"configs": [)",
     "Levels.json: parse error at line 1, column 14: syntax error while parsing value - unexpected "
     "end of input; expected '[', '{', or a literal"},
    {"NoConfigs", ParseLevels, R"({})", "Levels.json: configs: missing"},
    {"EmptyConfigs", ParseLevels, R"({"configs": []})",
     "Levels.json: configs: expected at least one level"},
    {"ConfigsNotAnArray", ParseLevels, R"({"configs": {}})",
     "Levels.json: configs: expected an array"},
    {"ConfigNotAnObject", ParseLevels, R"({"configs": [3]})",
     "Levels.json: configs[0]: expected an object"},
    {"MissingMission", ParseLevels, R"({"configs": [{"CoinGift": 1}]})",
     "Levels.json: configs[0].MissionType: missing"},
    {"CoinsAsText", ParseLevels, R"({"configs": [{"MissionType": "KillBoss", "CoinGift": "100"}]})",
     "Levels.json: configs[0].CoinGift: expected an integer"},
    {"CoinsAsFraction", ParseLevels,
     R"({"configs": [{"MissionType": "KillBoss", "CoinGift": 1.5}]})",
     "Levels.json: configs[0].CoinGift: expected an integer"},
    {"UnknownMission", ParseLevels, R"({"configs": [{"MissionType": "Foo", "CoinGift": 1}]})",
     "Levels.json: configs[0].MissionType: \"Foo\" is not a MissionType (RecusePrincess, "
     "KillBuyon, KillBoss, KillAllEnemy)"},
    {"UnknownDifficulty", ParseLevels,
     R"({"configs": [{"MissionType": "KillBoss", "CoinGift": 1, "levelDifficulty": "easy"}]})",
     "Levels.json: configs[0].levelDifficulty: \"easy\" is not a LevelDifficulty (Easy, Normal, "
     "Hard, Hell, God)"},
    {"MisspeltField", ParseLevels,
     R"({"configs": [{"MissionType": "KillBoss", "CoinGift": 1},
                     {"MissionType": "KillBoss", "CoinGift": 1, "GemGfit": 3}]})",
     "Levels.json: configs[1].GemGfit: unknown field"},
    {"UnknownTopField", ParseLevels,
     R"({"configs": [{"MissionType": "KillBoss", "CoinGift": 1}], "version": 2})",
     "Levels.json: version: unknown field"},
    {"NoWeapons", ParseWeapons, R"({"weaponConfig": []})",
     "Weapons.json: weaponConfig: expected at least one weapon"},
    {"NotAWeapon", ParseWeapons,
     R"({"weaponConfig": [{"nameWeapon": "Sword", "sizeWeapon": [1, 1], "spriteWeapon": "s"}]})",
     "Weapons.json: weaponConfig[0].nameWeapon: \"Sword\" is not a Weapon (kiem, Katana, DinhBa, "
     "Bua, DeadSword1, DeadSword2, ThanhLongDao, Whis, BanTayDongXuong, LuoiHai, quat_batieu)"},
    {"TwiceTheSameWeapon", ParseWeapons,
     R"({"weaponConfig": [{"nameWeapon": "Bua", "sizeWeapon": [1, 1], "spriteWeapon": "s"},
                          {"nameWeapon": "Bua", "sizeWeapon": [1, 1], "spriteWeapon": "s"}]})",
     "Weapons.json: weaponConfig[1].nameWeapon: duplicate weapon Bua"},
    {"FlatSize", ParseWeapons,
     R"({"weaponConfig": [{"nameWeapon": "Bua", "sizeWeapon": [1], "spriteWeapon": "s"}]})",
     "Weapons.json: weaponConfig[0].sizeWeapon: expected [x, y]"},
    {"RotationOfTwoAngles", ParseWeapons,
     R"({"weaponConfig": [{"nameWeapon": "Bua", "sizeWeapon": [1, 1], "spriteWeapon": "s",
                           "rotateWeapon": [0, 45]}]})",
     "Weapons.json: weaponConfig[0].rotateWeapon: expected [x, y, z]"},
    {"AnimationNotAName", ParseWeapons,
     R"({"weaponConfig": [{"nameWeapon": "Bua", "sizeWeapon": [1, 1], "spriteWeapon": "s",
                           "arrayAnimation": ["swing", 2]}]})",
     "Weapons.json: weaponConfig[0].arrayAnimation[1]: expected a string"},
};

// Names each case after its row, which therefore needs a unique name without spaces.
INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueErrors, testing::ValuesIn(brokenCatalogues),
                         [](const auto& info) { return std::string(info.param.name); });

/// Ownership lives in the settings store, one key per weapon name.
class CatalogueWeaponStore : public CatalogueTest {
protected:
    // Hiding the base version means calling it by hand; without that call the catalogues would not
    // be reset.
    void SetUp() override {
        CatalogueTest::SetUp();
        platform::SettingsStore::SetCurrent(store_.get());
    }
    void TearDown() override {
        // `SetCurrent` was given a bare pointer to a store this fixture owns, so it is cleared
        // before the fixture is destroyed and the pointer goes stale.
        platform::SettingsStore::SetCurrent(nullptr);
        CatalogueTest::TearDown();
    }

private:
    // A new fixture is made for each test, so each one starts with an empty store and nothing
    // reaches the disk.
    std::unique_ptr<platform::SettingsStore> store_ = platform::SettingsStore::OpenMemory();
};

TEST_F(CatalogueWeaponStore, ResetOwnsTheFirstWeaponOnlyOncePerInstall) {
    // On an empty store this grants weapon 0 and puts it in use.
    Weapons::Reset();
    EXPECT_EQ(Weapons::WeaponUnlocked(), 1);
    EXPECT_TRUE(Weapons::IsBought(0));
    EXPECT_FALSE(Weapons::IsBought(1));
    EXPECT_EQ(VariableSystem::indexWeaponIsUsing(), 0);

    Weapons::SetIsBought(3, true);
    Weapons::SetIsUsing(3);
    // The second call must not undo the player's progress: weapon 3 stays owned and in use, and
    // weapon 0 is still owned, so the count is 2.
    Weapons::Reset();
    // Index 3 is Bua, and its key is the weapon's name followed by "bought". Reading the keys
    // directly pins down their spelling, on which existing saves depend.
    EXPECT_EQ(CustomPlayerPrefs::GetInt("Buabought"), 1);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("WeaponIsUsing"), 3);
    EXPECT_EQ(Weapons::WeaponUnlocked(), 2);
}

TEST_F(CatalogueWeaponStore, EveryWeaponOwnedCountsThemAll) {
    for (int32_t i = 0; i < Weapons::Count(); ++i) Weapons::SetIsBought(i, true);
    EXPECT_EQ(Weapons::WeaponUnlocked(), Weapons::Count());
    // Owning a weapon does not put it in use: `Reset` was not called here, so not even the first
    // one is.
    EXPECT_FALSE(Weapons::IsUsing(0));
}

}  // namespace
