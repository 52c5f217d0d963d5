// The weapon screen through the driver: reached from the home screen, what its grid shows of
// owned, missing and extra places, picking the weapon the hero carries (at home, into a level and
// after a relaunch), a damaged stored choice, and its look in three languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "menus/button_select_wepon.h"
#include "menus/hero_home_anim_controller.h"
#include "menus/page_weapon_hero.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "progress/weapons.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

// A list of commands without the outer brackets, to be joined with others by commas. The
// first-play key is set before the start, and the wait lets the home screen come up.
constexpr const char* kHome = R"({"cmd":"set","key":"isFirstGamePlay","int":1},
    {"cmd":"start"},{"cmd":"wait","seconds":4})";
// Must follow kHome in a script, because the button it presses is on the home screen. The half
// second lets the weapon screen open before anything reads it.
constexpr const char* kOpen =
    R"({"cmd":"press","button":"PanelHomeUI.OnClick_ShopWeaponHero","timeout":2},
    {"cmd":"wait","seconds":0.5})";

bool Shows(const json& state, const std::string& panel) {
    const json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// Places count from 0 but the button names count from 1: place 0 is "#1" and place 1 is "#2".
std::string Button(int place) {
    return "PageWeaponHero.OnClickWeapon#" + std::to_string(place + 1);
}

/// A click at the centre of grid place `place`, tappable or not.
std::string ClickAt(int place) {
    // The position is read while the script text is being built, before any of its commands run.
    // The weapon screen must therefore have been opened by an earlier Script call, and `place`
    // must be inside the grid.
    const auto area = PageWeaponHero::instance->listBtnWepon[place]
                          ->GetComponent<platform::RectTransform>()
                          ->ScreenArea();
    const platform::Vector2 centre = area.min + area.size * 0.5f;
    return R"({"cmd":"click","x":)" + std::to_string(centre.x) + R"(,"y":)" +
           std::to_string(centre.y) + "}";
}

// Returns the name of what the left hand slot holds, which the tests compare with a weapon's name.
// A missing figure or slot gives a text in brackets instead, so a failed comparison says which of
// them was absent.
std::string HandOf(platform::Skeleton* skeleton) {
    if (!skeleton) return "(no figure)";
    const platform::Skeleton::Slot* slot = skeleton->FindSlot("slotHand_L");
    return slot ? slot->attachment : "(no hand slot)";
}

// Needs the home scene loaded, since the figure is reached through that scene's controller.
std::string HomeHeroHand() {
    return HandOf(HeroHomeAnimController::instance->skeletonAnimation->skeleton().get());
}

// The counterpart for a level: it reads the figure on the board, so a level must be loaded.
std::string PlayHeroHand() {
    return HandOf(PlayerManager::instance->playerAnim->mySkeleton.get());
}

/// How place `place` of the grid is drawn now.
struct Look {
    // `badge` tells whether the place's imgButtonWeapon object is switched on, which the checks
    // below expect of the weapon in use alone.
    bool tappable, badge;
    std::shared_ptr<const platform::Sprite> frame, picture;
    platform::Color tint;
};

// Copies the values out, so a Look keeps showing the place as it was even if the page is redrawn
// later. `place` is not checked against the size of the grid.
Look LookOf(int place) {
    const ButtonSelectWepon& btn = *PageWeaponHero::instance->listBtnWepon[place];
    return {btn.GetComponent<platform::Button>()->interactable(),
            btn.imgButtonWeapon->gameObject().activeSelf(), btn.imgFrameWeapon->sprite,
            btn.imgWeapon->sprite, btn.imgWeapon->color()};
}

/// The place drawn in use is `place`, with its weapon large above the grid.
void ExpectInUse(int place) {
    // Checks the page's own idea of the current place as well as what is drawn, so a page that
    // knows the choice but was not redrawn fails too.
    const PageWeaponHero& page = *PageWeaponHero::instance;
    EXPECT_EQ(page.idCurrent, place);
    // Runs over the whole grid, extra places included, so a badge left behind on the previous
    // choice is caught.
    for (int k = 0; k < static_cast<int>(page.listBtnWepon.size()); ++k)
        EXPECT_EQ(LookOf(k).badge, k == place) << "place " << k;
    EXPECT_EQ(LookOf(place).frame, page.sprFrameWeapon_Using);
    // Compares sprite pointers and not pixels, so it relies on Load giving the same object for the
    // same picture.
    EXPECT_EQ(page.imngDEMO->sprite, platform::Sprite::Load(Weapons::GetSprite(place)));
}

TEST(WeaponScreen, AFreshInstallShowsWeaponZeroInUseTheRestAsSilhouettesAndAnExtraPlaceLocked) {
    testing_support::GameFixture game;
    auto states = game.Script(std::string("[") + kHome + "," + kOpen + R"(,{"cmd":"dump"}])");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(Shows(states[0], "PanelChoseWeaponHero"));
    EXPECT_FALSE(Shows(states[0], "PanelHomeUI"));

    const PageWeaponHero& page = *PageWeaponHero::instance;
    // The grid must have at least one place more than there are weapons, or
    // LookOf(Weapons::Count()) below would index past its end.
    ASSERT_GT(page.listBtnWepon.size(), static_cast<size_t>(Weapons::Count()));
    ExpectInUse(0);
    // Starts at 1 because weapon 0 is owned from the beginning and was checked by ExpectInUse.
    for (int k = 1; k < Weapons::Count(); ++k) {
        const Look look = LookOf(k);
        EXPECT_FALSE(look.tappable) << "place " << k;
        EXPECT_EQ(look.frame, page.sprFrameWeapon_NotBuy);
        EXPECT_EQ(look.picture, page.listSpriteDemo[k]);
        // Black at alpha 180 of 255 leaves the outline of the weapon's own picture and hides its
        // colours.
        EXPECT_EQ(look.tint, platform::Color::FromBytes(0, 0, 0, 180));
    }
    // Weapons take places 0 to Count() - 1, so this is the first place without one. Its picture is
    // a separate sprite drawn in plain white tint, not a darkened weapon.
    const Look extra = LookOf(Weapons::Count());
    EXPECT_FALSE(extra.tappable);
    EXPECT_EQ(extra.picture, page.sprNoneWeapon);
    EXPECT_EQ(extra.tint, platform::Color::White());

    states = game.Script(R"([{"cmd":"press","button":"PanelChoseWeaponHero.OnClick_BackHomeUI"},
        {"cmd":"dump"}])");
    EXPECT_FALSE(Shows(states.at(0), "PanelChoseWeaponHero"));
    EXPECT_TRUE(Shows(states[0], "PanelHomeUI"));
}

TEST(WeaponScreen, ASilhouetteOrTheWeaponInUseIgnoresTapsAndChangesNothing) {
    testing_support::GameFixture game;
    // Coins and gems are on hand so that a tap which bought something would show as a smaller
    // balance. Weapon 1 is owned, which leaves weapon 2 as a missing one.
    game.Script(std::string("[") + kHome + R"(,{"cmd":"set","key":"Coins","int":5000},
        {"cmd":"set","key":"Gems","int":50},{"cmd":"set","key":")" +
                Weapons::GetNameWeapon(1) + R"(bought","int":1},)" + kOpen + "]");
    // One place of each kind that must ignore taps: the weapon in use, a missing weapon and an
    // extra place.
    for (int place : {0, 2, Weapons::Count()}) {
        SCOPED_TRACE("place " + std::to_string(place));
        const auto states = game.Script("[" + ClickAt(place) + R"(,{"cmd":"wait","seconds":0.2},
            {"cmd":"dump","keys":["WeaponIsUsing","Wepon"]}])");
        EXPECT_EQ(states.at(0)["keys"]["WeaponIsUsing"], 0);
        EXPECT_EQ(states[0]["keys"]["Wepon"], Weapons::GetNameWeapon(0));
        EXPECT_EQ(states[0]["Coins"], 5000);
        EXPECT_EQ(states[0]["Gems"], 50);
        // Still two: weapon 0, owned from the start, and weapon 1 from the setup.
        EXPECT_EQ(Weapons::WeaponUnlocked(), 2);
        ExpectInUse(0);
    }
    // The same click on an owned weapon does pick it.
    const auto states =
        game.Script("[" + ClickAt(1) + R"(,{"cmd":"dump","keys":["WeaponIsUsing"]}])");
    EXPECT_EQ(states.at(0)["keys"]["WeaponIsUsing"], 1);
}

TEST(WeaponScreen, AnOwnedWeaponPickedIsHeldAtHomeAndCarriedIntoALevel) {
    testing_support::GameFixture game;
    // The name serves three times: in the "bought" key, as the stored "Wepon" value and as the
    // attachment in the hero's hand.
    const std::string katana = Weapons::GetNameWeapon(1);
    auto states = game.Script(std::string("[") + kHome + R"(,{"cmd":"set","key":")" + katana +
                              R"(bought","int":1},)" + kOpen + R"(,{"cmd":"press","button":")" +
                              Button(1) + R"("},{"cmd":"dump","keys":["WeaponIsUsing","Wepon"]}])");
    // A pick is stored under two keys, the index and the name, and both have to move together.
    EXPECT_EQ(states.at(0)["keys"]["WeaponIsUsing"], 1);
    EXPECT_EQ(states[0]["keys"]["Wepon"], katana);
    ExpectInUse(1);
    // The weapon given up goes back to the frame of an owned one, not to that of a missing one.
    EXPECT_EQ(LookOf(0).frame, PageWeaponHero::instance->sprFrameWeapon_Bought);
    EXPECT_TRUE(LookOf(0).tappable) << "weapon 0 stays owned";

    // The home figure is looked at after going back and running two frames, so the new weapon has
    // had time to reach it.
    game.Script(R"([{"cmd":"press","button":"PanelChoseWeaponHero.OnClick_BackHomeUI"},
        {"cmd":"frames","n":2}])");
    EXPECT_EQ(HomeHeroHand(), katana);
    // Starting play loads another scene with its own hero, so this shows that the choice is
    // carried over and not just drawn on the home figure.
    states = game.Script(R"([{"cmd":"press","button":"PanelHomeUI.OnClick_Start"},
        {"cmd":"wait","seconds":3},{"cmd":"dump"}])");
    EXPECT_EQ(states.at(0)["scene"], "GamePlayScene");
    EXPECT_EQ(PlayHeroHand(), katana);
}

TEST(WeaponScreen, ThePickOutlivesARelaunch) {
    testing_support::TempDir data;
    const std::string katana = "Katana";  // weapon 1 of the shipped catalogue
    // Runs the game as a process of its own. Each run gets its own script file but the same data
    // folder "d", which is the one thing that links them.
    auto script = [&](const std::string& name, const std::string& commands) {
        const auto file = data.path() / name;
        // The temporary stream closes at the end of this statement, so the commands are on disk
        // before the game reads them.
        std::ofstream(file) << commands;
        return testing_support::RunGame(
            {"--headless", "--data-dir", (data.path() / "d").string(), "--script", file.string()});
    };
    const auto first =
        script("pick.json", std::string("[") + kHome + R"(,{"cmd":"set","key":")" + katana +
                                R"(bought","int":1},)" + kOpen + R"(,{"cmd":"press","button":")" +
                                Button(1) + R"("},{"cmd":"quit"}])");
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    // Sets no keys, so the values it dumps come from what the first run stored.
    const auto second = script("look.json", R"([{"cmd":"start"},{"cmd":"wait","seconds":4},
        {"cmd":"dump","keys":["WeaponIsUsing","Wepon"]}])");
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    const auto states = second.States();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["keys"]["WeaponIsUsing"], 1);
    EXPECT_EQ(states[0]["keys"]["Wepon"], katana);
}

TEST(WeaponScreen, AStoredChoiceOutsideTheCatalogueShowsWeaponZeroInUse) {
    // With `pastTheEnd` the value counts from the catalogue's size: 0 is one past the last weapon.
    const struct {
        // Valid indexes end at Count() - 1. With N weapons the rows store -1, N, N + 1 and 1000:
        // just below the range, just past it, one further and far outside.
        int value;
        bool pastTheEnd;
    } cases[] = {{-1, false}, {0, true}, {1, true}, {1000, false}};
    for (const auto& c : cases) {
        testing_support::GameFixture game;
        const int stored = c.pastTheEnd ? Weapons::Count() + c.value : c.value;
        SCOPED_TRACE("WeaponIsUsing " + std::to_string(stored));
        // The bad value is stored once the home screen is up but before the weapon screen opens,
        // so opening has to cope with it.
        const auto states =
            game.Script(std::string("[") + kHome + R"(,{"cmd":"set","key":"WeaponIsUsing","int":)" +
                        std::to_string(stored) + "}," + kOpen + R"(,{"cmd":"dump"}])");
        EXPECT_TRUE(Shows(states.at(0), "PanelChoseWeaponHero"));
        // Besides the choice itself this checks the badge, the frame and the large picture, so the
        // fallback must reach everything that is drawn.
        ExpectInUse(0);
    }
}

TEST(WeaponScreen, LooksTheSameInEnglishArabicAndJapaneseWithEveryLabelInsideItsBox) {
    // Kept in the build's artifacts and not in a temporary folder, so the pictures remain after
    // the test for people to compare.
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    for (const char* language : {"English", "Arabic", "Japanese"}) {
        SCOPED_TRACE(language);
        testing_support::GameFixture game;
        const std::string shot = (folder / ("weapons_" + std::string(language) + ".png")).string();
        // The language changes while the home screen is already up, and the weapon screen opens
        // after it. Five digits of coins make the balance label wide, and the added two seconds
        // let the screen come to rest before the picture is taken.
        game.Script(std::string("[") + kHome + R"(,{"cmd":"language","name":")" + language +
                    R"("},{"cmd":"set","key":"Coins","int":98765},)" + kOpen +
                    R"(,{"cmd":"wait","seconds":2},{"cmd":"screenshot","file":")" + shot +
                    R"("}])");
        // Checks that the picture was written, not what is in it; the automatic check of the
        // layout is the one on the labels.
        EXPECT_TRUE(std::filesystem::exists(shot));
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the labels that do not fit.
        EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{});
    }
}

}  // namespace
