// The hidden developer panel: the tap sequence on the home screen's logo and hero that opens it,
// each of its switches as stored afterwards, its drag, and its look in every language.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "menus/hack_game.h"
#include "menus/panel_home_ui.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/os/device.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "progress/levels.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"
#include "support/languages.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using HackGameUI::HackGame;

/// Screen points (540×960) on the logo and on the hero.
const std::string kLogoTap = R"({"cmd":"click","x":270,"y":220})";
const std::string kHeroTap = R"({"cmd":"click","x":270,"y":580})";

/// The commands that reach the home screen of a fresh install.
const std::string kToHome = R"({"cmd":"set","key":"isFirstGamePlay","int":1},{"cmd":"start"},
    {"cmd":"wait","seconds":4})";

// Every copy is preceded by a comma, so the result can only follow another command: two repeats of
// X give ",X,X", and zero repeats give an empty string.
std::string Repeat(const std::string& command, int times) {
    std::string commands;
    for (int i = 0; i < times; ++i) commands += "," + command;
    return commands;
}

/// Whether the state line lists the panel `name` among the shown ones.
bool Shows(const nlohmann::json& state, const std::string& name) {
    for (const auto& panel : state["panels"])
        if (panel == name) return true;
    return false;
}

/// The home screen, then the access sequence: the panel is open.
std::vector<nlohmann::json> OpenPanel(testing_support::GameFixture& game,
                                      const std::string& before = "") {
    // The extra commands run once the home screen is up but before the first tap, so the panel
    // opens on whatever they stored. They must begin with a comma, because the home commands end
    // without one.
    return game.Script("[" + kToHome + before + Repeat(kLogoTap, 5) + Repeat(kHeroTap, 3) +
                       R"(,{"cmd":"dump"}])");
}

struct Sequence {
    std::string name;
    // Appended straight after the home commands, so it starts with a comma.
    std::string taps;
    bool opens;
};

TEST(HackGame, OpensOnTheSequenceOfLogoThenHeroTapsAndNotOnANearMiss) {
    const std::string wait = R"(,{"cmd":"wait","seconds":4})";
    // The near misses show that totals are not enough. Four logo taps, a hero tap, a logo tap and
    // two hero taps also make 5 and 3, but in the wrong order. Six logo taps fail, while three, a
    // wait of 4 seconds and five more succeed, since the wait lets the first three expire.
    const std::vector<Sequence> sequences{
        {"five logo taps, three hero taps", Repeat(kLogoTap, 5) + Repeat(kHeroTap, 3), true},
        {"a logo tap short", Repeat(kLogoTap, 4) + Repeat(kHeroTap, 3), false},
        {"a logo tap too many", Repeat(kLogoTap, 6) + Repeat(kHeroTap, 3), false},
        {"a hero tap short", Repeat(kLogoTap, 5) + Repeat(kHeroTap, 2), false},
        {"a hero tap between",
         Repeat(kLogoTap, 4) + "," + kHeroTap + "," + kLogoTap + Repeat(kHeroTap, 2), false},
        {"slower than the window", Repeat(kLogoTap, 5) + wait + Repeat(kHeroTap, 3), false},
        {"the window over, then the sequence",
         Repeat(kLogoTap, 3) + wait + Repeat(kLogoTap, 5) + Repeat(kHeroTap, 3), true},
    };
    for (const Sequence& sequence : sequences) {
        // A new game for each row keeps the taps counted in one sequence from reaching the next.
        testing_support::GameFixture game;
        const auto states = game.Script("[" + kToHome + sequence.taps + R"(,{"cmd":"dump"}])");
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(Shows(states[0], "HackGame"), sequence.opens) << sequence.name;
        EXPECT_TRUE(Shows(states[0], "PanelHomeUI")) << sequence.name;
    }
}

TEST(HackGame, TheHomeButtonsKeepTheirTapsAndTheCloseButtonLeavesTheHomeScreen) {
    // A press fails unless the button is the topmost hit at its centre. Each opens its own
    // screen, so each is pressed on a home screen of its own.
    for (const char* button : {"PanelHomeUI.OnClick_SelectLV", "PanelHomeUI.OnClick_DailyGift",
                               "PanelHomeUI.OnClick_Achievement", "PanelHomeUI.OnClick_Setting",
                               "PanelHomeUI.OnClick_ShopWeaponHero"}) {
        testing_support::GameFixture game;
        EXPECT_NO_THROW(
            game.Script("[" + kToHome + R"(,{"cmd":"press","button":")" + button + R"("}])"))
            << button;
    }
    // Both counters are set to 7 before the sequence, so the zeros read at the end must have been
    // written afterwards and are not leftovers of an untouched store. The press on the close
    // button also proves that the panel did open, since it needs the button on top.
    testing_support::GameFixture game;
    auto states = game.Script("[" + kToHome + R"(,
        {"cmd":"set","key":"Click_Logo","int":7}, {"cmd":"set","key":"Click_Player","int":7})" +
                              Repeat(kLogoTap, 5) + Repeat(kHeroTap, 3) +
                              R"(,{"cmd":"press","button":"HackGame.Hide"},
        {"cmd":"dump","keys":["Click_Logo","Click_Player"]}])");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["scene"], "HomeUI_Scene");
    EXPECT_FALSE(Shows(states[0], "HackGame"));
    EXPECT_TRUE(Shows(states[0], "PanelHomeUI"));
    EXPECT_EQ(states[0]["keys"]["Click_Logo"], 0);
    EXPECT_EQ(states[0]["keys"]["Click_Player"], 0);
}

struct Switch {
    // The part of the button's name after "HackGame."; a name may appear in several rows with
    // different starting values.
    std::string button;
    std::string before;  ///< commands run before the press
    // Stored keys and the values expected after the press; the same map supplies the list of keys
    // to dump.
    std::map<std::string, int> stored;
};

TEST(HackGame, EachSwitchStoresWhatItSays) {
    const std::string played = R"(,{"cmd":"set","key":"Level","int":7},
        {"cmd":"set","key":"Coins","int":50},{"cmd":"set","key":"Gems","int":9},
        {"cmd":"set","key":"Hints","int":4},{"cmd":"set","key":"DefeatGianted","int":3},
        {"cmd":"set","key":"SaveHostage","int":40},{"cmd":"set","key":"CountDateGift","int":5})";
    // A catalogue of 40 levels: the full map stops at its last, short of 170.
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 40);
    // The amounts are added to what is stored: 5 hints become 105, 10 coins 2010 and 1 gem 10001.
    // Adding 10000 to 2147480000 would pass the largest int, so the result stops at 2147483647.
    // Finishing achievements copies the goal instead: a SlayDragon of 7 gives SlayDragoned 7, and
    // 5 spent becomes 2000, not 2005. With no goal set, DefeatGianted ends at 20 and SaveHostaged
    // at 10, whereas Reset stores goals of 30 and 3, so these rows cannot share numbers.
    const std::vector<Switch> switches{
        {"Hint", R"(,{"cmd":"set","key":"Hints","int":5})", {{"Hints", 105}}},
        {"Coin", R"(,{"cmd":"set","key":"Coins","int":10})", {{"Coins", 2010}}},
        {"Gem", R"(,{"cmd":"set","key":"Gems","int":1})", {{"Gems", 10001}}},
        {"Gem", R"(,{"cmd":"set","key":"Gems","int":2147480000})", {{"Gems", 2147483647}}},
        {"OpenFullMap", "", {{"Level", 40}}},
        {"FinishAchievement",
         R"(,{"cmd":"set","key":"SlayDragon","int":7},{"cmd":"set","key":"Spented","int":5})",
         {{"DefeatGianted", 20},
          {"RescurePrincessed", 5},
          {"SlayDragoned", 7},
          {"SaveHostaged", 10},
          {"Spented", 2000}}},
        {"NextDay", R"(,{"cmd":"set","key":"DateGift","int":150})", {{"DateGift", 100}}},
        {"Reset",
         played,
         {{"Level", 1},
          {"Coins", 0},
          {"Gems", 0},
          {"Hints", 0},
          {"DefeatGianted", 0},
          {"DefeatGiant", 30},
          {"RescurePrincess", 5},
          {"SlayDragon", 20},
          {"SaveHostage", 3},
          {"Spent", 2000},
          {"DateGift", 99},
          {"CountDateGift", 1}}},
    };
    // A fixed day makes the gift dates predictable: NextDay replaces 150 with the current day,
    // 100, and Reset stores the day before, 99.
    platform::Device::SetDayOfYear(100);
    for (const Switch& row : switches) {
        // Each row gets its own game, so no switch sees values stored by another; all of them
        // share the overlay of 40 levels.
        testing_support::GameFixture game(overlay.path());
        OpenPanel(game, row.before);
        std::string keys;
        // Builds the quoted key list for the dump, with a comma before each key but the first, as
        // in "Coins","Gems".
        for (const auto& [key, value] : row.stored)
            keys += (keys.empty() ? "\"" : ",\"") + key + "\"";
        const auto states = game.Script(R"([{"cmd":"press","button":"HackGame.)" + row.button +
                                        R"("},{"cmd":"dump","keys":[)" + keys + "]}]");
        ASSERT_EQ(states.size(), 1u);
        for (const auto& [key, value] : row.stored)
            EXPECT_EQ(states[0]["keys"][key], value) << row.button << " " << key;
        // Pressing a switch leaves the panel open.
        EXPECT_TRUE(Shows(states[0], "HackGame")) << row.button;
    }
    // The fixed day is not tied to a fixture, so it has to be released here or later tests would
    // still run on day 100.
    platform::Device::SetDayOfYear(std::nullopt);
}

TEST(HackGame, FullMapRebuildsTheLevelFlagsAndResetOnTheFirstDayStoresGiftDayZero) {
    // On day 1 the day before is 0, the lowest gift date Reset can reach, and the check below
    // expects exactly that.
    platform::Device::SetDayOfYear(1);
    testing_support::GameFixture game;
    OpenPanel(game);
    game.Script(R"([{"cmd":"press","button":"HackGame.OpenFullMap"}])");
    // Level flags are indexed from 0 while labels count from 1. With 40 levels the last index
    // would be 39, index 38 would be played, and the label would read "Level 40".
    const int last = Zenthar::Levels::Count() - 1;
    EXPECT_EQ(Zenthar::Levels::GetLevelState(last - 1), Zenthar::LevelState::Played);
    EXPECT_EQ(Zenthar::Levels::GetLevelState(last), Zenthar::LevelState::NotPlay);
    EXPECT_EQ(Zenthar::PanelHomeUI::instance->txtLevelCurrent->text(),
              "Level " + std::to_string(last + 1))
        << "the home screen shows the new level at once";

    const auto states = game.Script(
        R"([{"cmd":"press","button":"HackGame.Reset"},{"cmd":"dump","keys":["DateGift"]}])");
    EXPECT_EQ(states.at(0)["keys"]["DateGift"], 0);
    EXPECT_EQ(Zenthar::Levels::GetLevelState(0), Zenthar::LevelState::NotPlay)
        << "a first win of level 1 after a reset unlocks level 2";
    platform::Device::SetDayOfYear(std::nullopt);
}

/// The centre of a control, in screen pixels.
std::string ClickAt(const std::string& name) {
    for (platform::GameObject* object : platform::Engine::Current().Objects()) {
        if (object->name() != name) continue;
        // The area is a corner and a size, so half the size added to the corner gives the centre.
        // It is measured at the time of the call, so the control must already be in its place.
        const auto area = object->GetComponent<platform::RectTransform>()->ScreenArea();
        return R"({"cmd":"click","x":)" + std::to_string(area.min.x + area.size.x / 2) +
               R"(,"y":)" + std::to_string(area.min.y + area.size.y / 2) + "}";
    }
    // An unknown name gives an empty string. A script that puts it first then starts with a stray
    // comma and is not valid JSON.
    return "";
}

HackGame& Panel() {
    // Needs the home screen to be up, since it goes through that screen's instance. The cast to a
    // reference throws if the panel is of another type, so no null check follows.
    return dynamic_cast<HackGame&>(*Zenthar::PanelHomeUI::instance->panelHackGame);
}

TEST(HackGame, TheSkipSwitchShowsAndStoresTheSettingAndDebugShowsTheFrameRate) {
    testing_support::GameFixture game;
    // The value is stored before the panel opens, which lets the next line show that the switch
    // takes its position from the store.
    OpenPanel(game, R"(,{"cmd":"set","key":"isShowSkipButotn","int":1})");
    EXPECT_TRUE(Panel().IsShowButtonSkip->isOn()) << "the switch opens as stored";

    // The position is taken after the panel has opened and used for both clicks, which turn the
    // stored 1 into 0 and back into 1.
    const std::string toggle = ClickAt("HackGame.ShowButtonSkip");
    auto states = game.Script("[" + toggle + R"(,{"cmd":"dump","keys":["isShowSkipButotn"]},)" +
                              toggle + R"(,{"cmd":"dump","keys":["isShowSkipButotn"]}])");
    EXPECT_EQ(states.at(0)["keys"]["isShowSkipButotn"], 0);
    EXPECT_EQ(states.at(1)["keys"]["isShowSkipButotn"], 1);

    platform::GameObject& overlay = *Panel().objDebug;
    EXPECT_FALSE(overlay.activeSelf());
    // The same button shows the overlay and, on the second press below, hides it. The second of
    // play in between gives the frame rate text time to be filled in.
    game.Script(R"([{"cmd":"press","button":"HackGame.On_Click_ActiveDebug"},
        {"cmd":"wait","seconds":1}])");
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(overlay.transform()
                  .Find("txtFrameRate")
                  ->gameObject()
                  .GetComponent<platform::Text>()
                  ->text(),
              "60 fps")
        << "a script's frames last 1/60 s";
    game.Script(R"([{"cmd":"press","button":"HackGame.On_Click_ActiveDebug"}])");
    EXPECT_FALSE(overlay.activeSelf());
}

TEST(HackGame, ADragCarriesThePanelHeldByItsCornerGrip) {
    testing_support::GameFixture game;
    OpenPanel(game);
    // From the grip to (400, 600) of 540×960: canvas units (800, 1920 − 1200) from the
    // bottom-left corner.
    game.Script(R"([{"cmd":"drag","from":[440,245],"to":[400,600],"seconds":0.5}])");
    const platform::Vector3 place = Panel().transform().localPosition();
    // The panel's origin ends up at the pointer minus the hold offset, so the grip stays under the
    // pointer. One screen pixel is two canvas units, so the tolerance of 0.5 is a quarter of a
    // pixel.
    EXPECT_NEAR(place.x, 800 - HackGame::kDragHold.x, 0.5f);
    EXPECT_NEAR(place.y, 720 - HackGame::kDragHold.y, 0.5f);
    EXPECT_EQ(place.z, 0);
    EXPECT_EQ(Panel().tmp.x, place.x);
}

class HackGameLanguage : public testing::TestWithParam<Zenthar::LanguageChoose> {};

TEST_P(HackGameLanguage, ThePanelsLabelsFitAndAScreenshotIsKept) {
    const std::string language(platform::NameOf(GetParam()));
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
    // Creates missing parent folders too and accepts a folder that already exists, so the
    // languages can run in any order.
    std::filesystem::create_directories(folder);
    const std::string shot = (folder / ("hack_game_" + language + ".png")).string();
    testing_support::GameFixture game;
    // The language changes before the taps, so the panel is opened with that language already
    // chosen.
    OpenPanel(game, R"(,{"cmd":"language","name":")" + language + R"("})");
    game.Script(R"([{"cmd":"screenshot","file":")" + shot + R"("}])");
    // Comparing with an empty list, rather than checking a count, makes a failure print the labels
    // that do not fit.
    EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{});
    // Asking for the size throws if the file is missing, so this catches an absent screenshot as
    // well as an empty one.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

INSTANTIATE_TEST_SUITE_P(Localize, HackGameLanguage,
                         testing::ValuesIn(testing_support::AllLanguages()), [](const auto& info) {
                             // The language name becomes the test's suffix, so it must be unique
                             // and made of letters, digits and underscores, as GoogleTest
                             // requires.
                             return std::string(platform::NameOf(info.param));
                         });

}  // namespace
