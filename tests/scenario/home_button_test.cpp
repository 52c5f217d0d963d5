// The ways home from a level: the play screen's home button, and the end panel's after the last
// level's next, each stop a burning fire, click the exit and open the home screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "sound/sound_music_manager.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

struct WayHome {
    const char* name;
    /// Script commands from the level's start to the button, each followed by a comma.
    const char* reach;
    const char* button;
};

const WayHome kWaysHome[] = {
    {"PlayScreen", "", "ControlCanvas.OnClick_HomeUI"},
    {"EndPanel",
     R"({"cmd":"tap","node":1},{"cmd":"settle","timeout":10},{"cmd":"wait","seconds":2.5},
        {"cmd":"press","button":"PanelWin.OnClick_Next","timeout":1},{"cmd":"frames","n":2},)",
     "PanelEnd.OnClick_HomeUI"},
};

void PrintTo(const WayHome& way, std::ostream* out) {
    *out << way.name;
}

bool Sounded(const nlohmann::json& sounds, const nlohmann::json& sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

class HomeButton : public testing::TestWithParam<WayHome> {};

TEST_P(HomeButton, StopsTheFireClicksTheExitAndGoesHome) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 5);  // level 5, the last, has no tutorial card
    overlay.Write("Maps/Map5.json", testing_support::OneFight(10));
    testing_support::GameFixture game(overlay.path());
    game.Script(std::string(R"([{"cmd":"set","key":"Setting_Sound","int":1},
        {"cmd":"set","key":"Level","int":5},{"cmd":"load_level","level":5},{"cmd":"frames","n":1},)") +
                GetParam().reach + R"({"cmd":"dump"}])");
    Zenthar::SoundMusicManager::instance->Fire(true);
    const auto states =
        game.Script(R"([{"cmd":"press","button":")" + std::string(GetParam().button) +
                    R"(","timeout":1},{"cmd":"frames","n":2},{"cmd":"dump"}])");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["scene"], "HomeUI_Scene");
    const nlohmann::json& sounds = states[0]["sounds"];
    EXPECT_TRUE(Sounded(sounds, nlohmann::json::parse(
                                    R"({"op":"oneshot","player":null,"clip":"clipClickExit",
                                        "volume":1,"loop":false})")))
        << sounds;
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const nlohmann::json& s) {
        return s["op"] == "stop" && s["player"] == "sound";
    })) << sounds;
}

INSTANTIATE_TEST_SUITE_P(Ways, HomeButton, testing::ValuesIn(kWaysHome),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
