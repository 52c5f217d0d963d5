// The levels that introduce the boss and the giant, played on their shipped boards: each hint
// path wins from a fresh data folder through the duel, and the giant's also wins under the super
// power, which sweeps the giant away and hands the hero its power.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "board/player_animation.h"
#include "support/duel_board.h"
#include "support/game_fixture.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

// Plays levels 13 and 17 from the taps stored in their own map files, in two ways. The
// parameterised test writes a command script to disk, hands it to the game binary with an empty
// data folder and judges the one state the run dumps. The super power test runs level 17 inside
// this process instead, because it sets a C++ static between two scripts, which a separate process
// would not see.
constexpr int kFirstGiantLevel = 17;

/// The hint of the shipped board of `level`.
nlohmann::json ShippedHint(int level) {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Maps" /
                     ("Map" + std::to_string(level) + ".json"));
    // Returning by value copies the hint out before the parsed document, a temporary, is
    // destroyed. A map without this key yields null, and looping over null adds no taps.
    return nlohmann::json::parse(in)["hint"];
}

/// The script: the launch, the level, then each hint tap waited out.
std::string HintScript(int level) {
    nlohmann::json script = nlohmann::json::array({{{"cmd", "start"}},
                                                   {{"cmd", "wait"}, {"seconds", 4}},
                                                   {{"cmd", "load_level"}, {"level", level}},
                                                   {{"cmd", "wait"}, {"seconds", 0.5}}});
    // Each node adds a tap and a settle, so a hint of one node gives 4 + 2 + 2 = 8 commands in
    // all.
    for (int node : ShippedHint(level)) {
        script.push_back({{"cmd", "tap"}, {"node", node}});
        script.push_back({{"cmd", "settle"}, {"timeout", 30}});
    }
    script.push_back({{"cmd", "wait"}, {"seconds", 4}});
    // This is the script's only dump, which is why the test expects exactly one state.
    script.push_back({{"cmd", "dump"}, {"keys", {"DefeatGianted"}}});
    return script.dump();
}

struct FirstDuel {
    int level;
    const char* mission;
};

class FirstDuelLevel : public testing::TestWithParam<FirstDuel> {};

TEST_P(FirstDuelLevel, ItsHintPathWinsFromAFreshDataFolder) {
    testing_support::TempDir data;
    const auto script = data.Write("script.json", HintScript(GetParam().level));
    const auto run = testing_support::RunGame(
        {"--headless", "--script", script.string(), "--data-dir", data.path().string()});
    // The exit status comes first so that a failed run reports its error output; the size check
    // after it guards the access to the first state.
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u) << run.out;
    const nlohmann::json& won = states[0];
    EXPECT_EQ(won["mission"], GetParam().mission);
    EXPECT_EQ(won["currentLevel"], GetParam().level);
    EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::array({"PanelWin"}));
    // Boss and giant are counted under the same key, and the fresh folder means this one duel
    // brings it to 1.
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1) << "the foe counts as defeated";
}

INSTANTIATE_TEST_SUITE_P(Duels, FirstDuelLevel,
                         testing::Values(FirstDuel{13, "KillBoss"},
                                         FirstDuel{kFirstGiantLevel, "KillBuyon"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(FirstGiantLevel, ItsHintPathAlsoWinsUnderTheSuperPower) {
    testing_support::GameFixture game;
    const auto hint = ShippedHint(kFirstGiantLevel);
    ASSERT_EQ(hint.size(), 1u) << "one tap reaches the giant";
    game.Script(nlohmann::json::array({{{"cmd", "load_level"}, {"level", kFirstGiantLevel}},
                                       {{"cmd", "frames"}, {"n", 1}},
                                       {{"cmd", "tap"}, {"node", hint[0]}}})
                    .dump());
    // The tap has been sent but the next second has not been played, so the hero meets the giant
    // with this state in force.
    PlayerAnimation::statePlayer = StatePlayer::SuperPower_Rada;
    const auto swept = game.Script(R"([{"cmd":"wait","seconds":1},{"cmd":"dump"}])")[0];
    const auto won =
        game.Script(R"([{"cmd":"wait","seconds":8},{"cmd":"dump","keys":["DefeatGianted"]}])")[0];
    // The state is static and outlives the fixture, so it is put back for the tests that follow.
    PlayerAnimation::statePlayer = StatePlayer::Idle;
    EXPECT_EQ(swept["hero"]["power"], 70) << "the giant's 30 is added to the hero's 40";
    EXPECT_FALSE(testing_support::PanelShown(swept, "PanelBloodBar")) << "no duel is staged";
    EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::array({"PanelWin"}));
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1);
}

}  // namespace
