// The settings screen and the pause through the driver: the sound and music switches stored at
// once, obeyed at once and kept across a restart; the language list relabelling what shows;
// the community link without the internet; the pause freezing the board until resume, its
// switches, and a home left from the pause running at full speed; the back key closing both.
// Each screen is saved in English, Arabic and Japanese under the artifacts' "screens" folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "localization/language_choose.h"
#include "localization/language_table.h"
#include "menus/active_on_off.h"
#include "menus/panel_home_ui.h"
#include "menus/panel_pause.h"
#include "menus/panel_setting.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "support/label_fit.h"
#include "support/level_overlay.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"
#include "telemetry/service_settings.h"

namespace {

using namespace Zenthar;
using nlohmann::json;

// Drives the settings screen and the pause with scripts built from shared fragments. The fragments
// are commands without the outer brackets, so a test joins them with commas in the order a player
// would act: home first, then settings. Tests about a restart launch the game separately through
// RunScript and read only its dumps; the others run it inside the test through a GameFixture and
// can look at the panels' own objects too. The pause tests share a fixture that loads a small
// fight and pauses it while the hero walks.
const std::string kToHome = R"({"cmd":"set","key":"isFirstGamePlay","int":1},{"cmd":"start"},
    {"cmd":"wait","seconds":4})";
const std::string kOpenSettings =
    R"({"cmd":"press","button":"PanelHomeUI.OnClick_Setting","timeout":1},
    {"cmd":"wait","seconds":0.5})";
const std::string kPause = R"({"cmd":"press","button":"PanelPause.OnClick_Pause"})";

bool Shows(const json& state, const std::string& panel) {
    const json& panels = state["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// The tests count on a dump listing only the sounds since the dump before it: the click seen in
// one is expected to be gone from the next.
bool HasOneShot(const json& state) {
    const json& sounds = state["sounds"];
    return std::any_of(sounds.begin(), sounds.end(),
                       [](const json& sound) { return sound["op"] == "oneshot"; });
}

// Looks for the start of the music, not for whether it still sounds: a play followed by a stop
// counts too.
bool PlaysMusic(const json& state) {
    const json& sounds = state["sounds"];
    return std::any_of(sounds.begin(), sounds.end(), [](const json& sound) {
        return sound["op"] == "play" && sound["player"] == "music";
    });
}

// The cast is unchecked and the home screen's instance is dereferenced, so call this only while
// the home scene stands.
PanelSetting& Setting() {
    return static_cast<PanelSetting&>(*PanelHomeUI::instance->panelSetting);
}

// Only makes the folder and the path; the script's screenshot command writes the picture.
// "settings" and "Arabic" give settings_Arabic.png.
std::string Screenshot(const std::string& screen, const std::string& language) {
    const auto folder = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    return (folder / (screen + "_" + language + ".png")).string();
}

// Adds the outer brackets itself, so pass bare commands. The data folder stays in `dir` between
// calls, which makes a second call with the same dir a restart.
testing_support::GameRun RunScript(const testing_support::TempDir& dir, const std::string& script) {
    const auto file = dir.Write("script.json", "[" + script + "]");
    return testing_support::RunGame(
        {"--headless", "--data-dir", (dir.path() / "data").string(), "--script", file.string()});
}

TEST(SettingsScreen, TheSwitchesSilenceTheSoundServiceAtOnceAndOutlastARestart) {
    testing_support::TempDir dir;
    // The four dumps are taken at home, with the settings open, after both switches were tapped,
    // and back at home.
    const auto first =
        RunScript(dir, kToHome + R"(,{"cmd":"dump"},)" + kOpenSettings + R"(,{"cmd":"dump"},
        {"cmd":"press","button":"PanelSetting.OnClick_Sound"},
        {"cmd":"press","button":"PanelSetting.OnClick_Music"},{"cmd":"dump"},
        {"cmd":"press","button":"PanelSetting.OnClick_BackHome"},{"cmd":"wait","seconds":0.5},
        {"cmd":"dump","keys":["Setting_Sound","Setting_Music"]})");
    ASSERT_EQ(first.exitStatus, 0) << first.err;
    auto states = first.States();
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(PlaysMusic(states[0])) << "the home music plays while music is on";
    EXPECT_TRUE(HasOneShot(states[1])) << "the settings button clicks while sound is on";
    // Sound goes off first, so neither that tap nor the one on the music switch may leave a click.
    EXPECT_FALSE(HasOneShot(states[2]));
    // With the clicks silent, the stop of the music is the last sound in the list.
    EXPECT_EQ(states[2]["sounds"].back()["op"], "stop") << "music off stops the music at once";
    EXPECT_EQ(states[2]["sounds"].back()["player"], "music");
    EXPECT_FALSE(HasOneShot(states[3])) << "the home screen's click is silent with sound off";
    EXPECT_EQ(states[3]["keys"], json::parse(R"({"Setting_Sound":0,"Setting_Music":0})"));

    // This launch does not touch the switches, so its silence can come only from what the first
    // one stored.
    const auto second =
        RunScript(dir, kToHome + R"(,{"cmd":"dump"},)" + kOpenSettings + R"(,{"cmd":"dump"})");
    ASSERT_EQ(second.exitStatus, 0) << second.err;
    states = second.States();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(PlaysMusic(states[0])) << "the next launch keeps the music off";
    EXPECT_FALSE(HasOneShot(states[1])) << "and the sound";
}

TEST(SettingsScreen, TheSwitchesShowTheStoredChoices) {
    // One switch is on and the other off in each case, so a screen that mixed up the two keys
    // would fail.
    const struct { int sound, music; } cases[] = {{1, 0}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + std::to_string(c.music));
        testing_support::GameFixture game;
        // The choices are stored before the settings open, so the switches must take them from the
        // store and not from a tap.
        game.Script("[" + kToHome + R"(,{"cmd":"set","key":"Setting_Sound","int":)" +
                    std::to_string(c.sound) + R"(},{"cmd":"set","key":"Setting_Music","int":)" +
                    std::to_string(c.music) + "}," + kOpenSettings + "]");
        // A switch that is on shows its ON object and hides its OFF text, and the other way round
        // when it is off.
        for (const auto& [toggle, on] : {std::pair{Setting().btnSound.get(), c.sound == 1},
                                         std::pair{Setting().btnMusic.get(), c.music == 1}}) {
            EXPECT_EQ(toggle->isOn, on);
            EXPECT_EQ(toggle->activeON->gameObject().activeSelf(), on);
            EXPECT_EQ(toggle->txtOFF->gameObject().activeSelf(), !on);
        }
    }
}

/// The key of each shown language's own name.
const std::map<std::string, std::string> kNameKey{
    {"English", "English"}, {"Arabic", "Arabic"}, {"Japanese", "Japan"}};

TEST(SettingsScreen, TheLanguageListRelabelsTheScreensAtOnceAndEveryLabelFits) {
    testing_support::GameFixture game;
    game.Script("[" + kToHome + "," + kOpenSettings + "]");
    for (const std::string language : {"English", "Arabic", "Japanese"}) {
        SCOPED_TRACE(language);
        std::map<std::string, std::string> table;
        LoadLanguageTable(language, table);
        // The list's rows are named by the languages' own names.
        Setting().dropDownLanguage->Show();
        // A row is pressed by its language's own name taken from that language's table: for
        // Japanese, kNameKey gives "Japan", and the word stored under that key names the button. A
        // missing key throws instead of giving an empty name.
        const auto states =
            game.Script(R"([{"cmd":"press","button":")" + table.at(kNameKey.at(language)) +
                        R"("},{"cmd":"frames","n":1},{"cmd":"screenshot","file":")" +
                        Screenshot("settings", language) + R"("},{"cmd":"dump"}])");
        EXPECT_EQ(states.at(0)["language"], language);
        EXPECT_EQ(Setting().txtVersion->text(),
                  table.at("version") + ": " + platform::Device::ApplicationVersion());
        EXPECT_EQ(PanelHomeUI::instance->txtLevelCurrent->text(), table.at("Level") + " 1")
            << "the home screen behind follows";
        // Comparing with an empty list, not just asking whether it is empty, makes a failure print
        // the labels that do not fit.
        EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{});
    }
    game.Script(R"([{"cmd":"language","name":"Italian"}])");
    // The list's value is the number of the enum, so its rows must stay in the enum's order.
    EXPECT_EQ(Setting().dropDownLanguage->value(), static_cast<int>(LanguageChoose::Italian))
        << "a language chosen elsewhere shows in the list";
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the Italian word.
    EXPECT_EQ(Setting().txtVersion->text().rfind("Versione: ", 0), 0u);
}

TEST(SettingsScreen, TheCommunityLinkOpensTheGroupOrTellsThatTheInternetIsOut) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        VeloNetWork::ServiceSettings settings;
        settings.communityAppUrl = "community://group";
        // These settings belong to the whole process, not to one game, so they are set before the
        // game starts and put back to their defaults afterwards.
        VeloNetWork::ServiceSettings::Set(settings);
        testing_support::GameFixture game;
        game.Script("[" + kToHome + "," + kOpenSettings + "]");
        // The result is dropped on purpose: it empties the list, so that the check below sees only
        // what the tap opened.
        platform::Application::TakeOpenedUrls();
        platform::Device::SetOffline(offline);
        const auto states =
            game.Script(R"([{"cmd":"press","button":"PanelSetting.OnClick_Join"},{"cmd":"dump"}])");
        // The network state is put back before the checks, so a failed one cannot leave later
        // tests offline.
        platform::Device::SetOffline(false);
        VeloNetWork::ServiceSettings::Set({});
        EXPECT_EQ(Shows(states.at(0), "PanelNoNetWork"), offline);
        // Exactly one of the two must happen: offline the panel shows and nothing is opened,
        // online it is the reverse.
        EXPECT_EQ(platform::Application::TakeOpenedUrls().empty(), offline);
    }
}

TEST(SettingsScreen, TheBackKeyClosesItAsItsCloseButtonDoes) {
    testing_support::GameFixture game;
    const auto states = game.Script("[" + kToHome + "," + kOpenSettings +
                                    R"(,{"cmd":"dump"},{"cmd":"key","name":"Escape"},
        {"cmd":"wait","seconds":0.5},{"cmd":"dump"}])");
    EXPECT_TRUE(Shows(states.at(0), "PanelSetting"));
    // The whole list is compared, so no other panel may be left over the home screen either.
    EXPECT_EQ(states.at(1)["panels"], json::array({"PanelHomeUI"}));
}

// Holds a board with one fight and the game that plays it. The board's folder is declared before
// the game, so it is made first and removed last.
class Pause : public testing::Test {
protected:
    Pause() { boards_.Write("fight.json", testing_support::OneFight(10)); }

    /// With sound and music on, the fight board loaded (as a level without a tutorial card or
    /// a power offer), the hero sent on his way to the enemy, the game paused.
    std::vector<json> WalkAndPause(const std::string& then) {
        // The five frames after the tap leave the hero between two nodes when the pause comes. The
        // first dump is taken here, so a caller's own dumps start at index 1, and `then` must hold
        // at least one command because a comma stands before it.
        return game_.Script(R"([{"cmd":"set","key":"Setting_Sound","int":1},
            {"cmd":"set","key":"Setting_Music","int":1},{"cmd":"load_board","file":")" +
                            (boards_.path() / "fight.json").string() +
                            R"(","level":5},{"cmd":"frames","n":1},{"cmd":"tap","node":1},
            {"cmd":"frames","n":5},)" +
                            kPause + R"(,{"cmd":"dump"},{"cmd":"wait","seconds":2},)" + then + "]");
    }

    testing_support::TempDir boards_;
    testing_support::GameFixture game_;
};

TEST_F(Pause, FreezesTheBoardUntilResumeAndTheBackKeyResumesAsTheButton) {
    // Both ways run in the same game; the second pass loads the board afresh after the win of the
    // first.
    for (const std::string resume : {R"({"cmd":"press","button":"PanelPause.OnClick_Resume"})",
                                     R"({"cmd":"key","name":"Escape"})"}) {
        SCOPED_TRACE(resume);
        const auto states = WalkAndPause(R"({"cmd":"dump"},)" + resume +
                                         R"(,{"cmd":"settle","timeout":10},{"cmd":"dump"})");
        ASSERT_EQ(states.size(), 3u);
        EXPECT_EQ(states[0]["hero"]["screen"], states[1]["hero"]["screen"])
            << "the hero stands still while paused";
        // He is still on his way, so the equal positions above come from the pause and not from
        // his having arrived.
        EXPECT_TRUE(states[1]["hero"]["moving"]);
        EXPECT_EQ(platform::Time::timeScale(), 1);
        EXPECT_TRUE(Shows(states[2], "PanelWin")) << "the walk and the fight go on";
    }
}

TEST_F(Pause, HomeFromThePauseRunsAtFullSpeed) {
    const auto states = WalkAndPause(R"({"cmd":"press","button":"PanelPause.OnClick_HomeUI"},
        {"cmd":"wait","seconds":1},{"cmd":"dump"})");
    EXPECT_EQ(states.at(1)["scene"], "HomeUI_Scene");
    EXPECT_EQ(platform::Time::timeScale(), 1);
    // The scene's clock is measured as well as the scale: one second of waiting must move it by
    // one second, within 0.05.
    const float before = platform::Time::timeSinceLevelLoad();
    game_.Wait(1);
    EXPECT_NEAR(platform::Time::timeSinceLevelLoad() - before, 1, 0.05);
}

TEST_F(Pause, EachSwitchNamesWhatATapWillDoAndFlipsTheStoredChoice) {
    // A single frame is enough here, since the helper needs some command to end with.
    WalkAndPause(R"({"cmd":"frames","n":1})");
    const PanelPause& pause = *PanelPause::instance;
    // Both choices were stored as on, so each label offers to turn its sound off.
    EXPECT_EQ(pause.txtSound->text(), "OFF");
    EXPECT_EQ(pause.txtMusic->text(), "OFF");
    // The dump comes after one tap on each switch; the last tap then turns sound on again, so at
    // the end the two labels differ.
    const auto states = game_.Script(R"([{"cmd":"press","button":"PanelPause.SoundONOFF"},
        {"cmd":"press","button":"PanelPause.MusicONOFF"},
        {"cmd":"dump","keys":["Setting_Sound","Setting_Music"]},
        {"cmd":"press","button":"PanelPause.SoundONOFF"}])");
    EXPECT_EQ(states.at(0)["keys"], json::parse(R"({"Setting_Sound":0,"Setting_Music":0})"));
    EXPECT_EQ(states.at(0)["sounds"].back()["op"], "stop") << "music off stops the music at once";
    EXPECT_EQ(pause.txtMusic->text(), "ON");
    EXPECT_EQ(pause.txtSound->text(), "OFF") << "sound back on";
}

TEST_F(Pause, ThePauseScreenFitsItsLabelsInEveryShownLanguage) {
    for (const std::string language : {"English", "Arabic", "Japanese"}) {
        SCOPED_TRACE(language);
        // The language changes while the pause screen is already open, so its labels must be
        // replaced in place before they are measured.
        WalkAndPause(R"({"cmd":"language","name":")" + language +
                     R"("},{"cmd":"screenshot","file":")" + Screenshot("pause", language) +
                     R"("})");
        EXPECT_EQ(testing_support::OverflowingLabels(), std::vector<std::string>{});
    }
}

}  // namespace
