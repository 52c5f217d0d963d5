// The level that introduces the giant, on its shipped board: its hint path wins from a fresh data
// folder through the duel, and the same tap wins under the super power, which sweeps the giant
// away and hands the hero its power.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/player_animation.h"
#include "support/duel_board.h"
#include "support/game_fixture.h"
#include "support/hint_script.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

// Wins level 17 along its own hint, once through the game binary and once in this process. The
// binary run starts from an empty data folder and is judged by the single state its script dumps.
// The in-process run splits its commands into several scripts so that the hero's static animation
// state can be changed after the tap and before the meeting.
constexpr int kFirstGiantLevel = 17;

TEST(FirstGiantLevel, ItsHintPathWinsFromAFreshDataFolder) {
    testing_support::TempDir data;
    const auto script = data.Write("script.json", testing_support::HintScript(kFirstGiantLevel));
    const auto run = testing_support::RunGame(
        {"--headless", "--script", script.string(), "--data-dir", data.path().string()});
    // A failed run is reported with its error output before any state is read, and the size check
    // protects the access to the first state.
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u) << run.out;
    const nlohmann::json& won = states[0];
    EXPECT_EQ(won["mission"], "KillBuyon");
    EXPECT_EQ(won["currentLevel"], kFirstGiantLevel);
    EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::array({"PanelWin"}));
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1) << "the giant counts as defeated";
}

TEST(FirstGiantLevel, ItsHintPathAlsoWinsUnderTheSuperPower) {
    testing_support::GameFixture game;
    const auto hint = testing_support::ShippedHint(kFirstGiantLevel);
    // The script below sends only the first node, so a hint of more taps would leave the hero
    // short of the giant.
    ASSERT_EQ(hint.size(), 1u) << "one tap reaches the giant";
    game.Script(nlohmann::json::array({{{"cmd", "load_level"}, {"level", kFirstGiantLevel}},
                                       {{"cmd", "frames"}, {"n", 1}},
                                       {{"cmd", "tap"}, {"node", hint[0]}}})
                    .dump());
    // Set once the tap is sent; the following second then plays the meeting under the super power
    // and ends with 40 + 30 = 70.
    PlayerAnimation::statePlayer = StatePlayer::SuperPower_Rada;
    const auto swept = game.Script(R"([{"cmd":"wait","seconds":1},{"cmd":"dump"}])")[0];
    const auto won =
        game.Script(R"([{"cmd":"wait","seconds":8},{"cmd":"dump","keys":["DefeatGianted"]}])")[0];
    // This static would otherwise carry the super power into later tests.
    PlayerAnimation::statePlayer = StatePlayer::Idle;
    EXPECT_EQ(swept["hero"]["power"], 70) << "the giant's 30 is added to the hero's 40";
    EXPECT_FALSE(testing_support::PanelShown(swept, "PanelBloodBar")) << "no duel is staged";
    EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::array({"PanelWin"}));
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1);
}

}  // namespace
