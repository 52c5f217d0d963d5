// The mission banner at the top of the play screen: the level and what wins it.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "flow/control_canvas.h"
#include "localization/language_table.h"
#include "menus/panel_mission.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/levels.h"
#include "support/game_fixture.h"
#include "support/languages.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

// Checks the mission banner's words in two ways. The mapping from a mission to its language key is
// a static call that needs no game; the text itself is read from the banner of a running play
// scene. The tests that run a game write their own levels into a temp dir first and start the
// fixture on it, and the dir is declared before the game so that it outlives it.
TEST(MissionBanner, EachMissionHasTheWordsOfItsKeyAndAnUnknownValueHasNone) {
    const struct {
        MissionType mission;
        std::optional<Key> key;
    } cases[] = {
        {MissionType::RecusePrincess, Key::RescurePrincess},
        {MissionType::KillBuyon, Key::KillBuyon},
        {MissionType::KillBoss, Key::KillBoss},
        {MissionType::KillAllEnemy, Key::KillAllEnemy},
        {static_cast<MissionType>(9), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelMission::MissionKey(c.mission), c.key) << static_cast<int>(c.mission);
}

TEST(MissionBanner, NamesTheLevelAndItsMissionAndAnUnknownMissionLeavesTheText) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 4);  // every mission KillAllEnemy
    testing_support::GameFixture game(overlay.path());
    // English is chosen before level 4 loads, so the literal text expected below does not depend
    // on the language the game started in.
    game.Script(R"([{"cmd":"load_level","level":1},{"cmd":"language","name":"English"},
        {"cmd":"load_level","level":4}])");
    PanelMission* banner = ControlCanvas::instance->panelMission.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->txtLevel->text(), "Level 4: Defeat all enemies");
    EXPECT_FLOAT_EQ(banner->sliderMission->value(), 0);

    // The list counts from zero, so configs[3] is level 4. The value 9 has no key, as the mapping
    // test shows.
    Levels::asset().Value().configs[3].MissionType = static_cast<MissionType>(9);
    // A text the banner would not produce itself tells a banner left alone from one rewritten with
    // the same words.
    banner->txtLevel->SetText("as it was");
    banner->LoadPanelMissionGame();
    EXPECT_EQ(banner->txtLevel->text(), "as it was");
}

TEST(MissionBanner, FollowsEveryLanguageChangeInTheSameScene) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 1);  // KillAllEnemy
    testing_support::GameFixture game(overlay.path());
    game.Script(R"([{"cmd":"load_level","level":1}])");
    const PanelMission* banner = ControlCanvas::instance->panelMission.get();
    ASSERT_NE(banner, nullptr);
    for (const LanguageChoose language : testing_support::AllLanguages()) {
        const std::string name(platform::NameOf(language));
        // A new table for each language, so a word from the language before cannot fill a gap.
        std::map<std::string, std::string> table;
        LoadLanguageTable(name, table);
        const auto states =
            game.Script(R"([{"cmd":"language","name":")" + name + R"("},{"cmd":"dump"}])");
        EXPECT_EQ(states.at(0)["scene"], "GamePlayScene");
        EXPECT_EQ(ControlCanvas::instance->panelMission.get(), banner) << "no scene change";
        EXPECT_EQ(banner->txtLevel->text(), table["Level"] + " 1: " + table["KillAllEnemy"])
            << name;
    }
}

}  // namespace
