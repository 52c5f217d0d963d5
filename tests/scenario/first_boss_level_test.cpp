// The level that introduces the boss, played by the game binary from a fresh data folder: its
// hint path leads the hero into the duel and the level is won.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/hint_script.h"
#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

constexpr int kFirstBossLevel = 13;

TEST(FirstBossLevel, ItsHintPathWinsFromAFreshDataFolder) {
    testing_support::TempDir data;
    const auto script = data.Write("script.json", testing_support::HintScript(kFirstBossLevel));
    const auto run = testing_support::RunGame(
        {"--headless", "--script", script.string(), "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const auto states = run.States();
    ASSERT_EQ(states.size(), 1u) << run.out;
    const nlohmann::json& won = states[0];
    EXPECT_EQ(won["mission"], "KillBoss");
    EXPECT_EQ(won["currentLevel"], kFirstBossLevel);
    EXPECT_EQ(testing_support::OpenedPanels(won), nlohmann::json::array({"PanelWin"}));
    EXPECT_EQ(won["keys"]["DefeatGianted"], 1) << "the boss counts as defeated";
}

}  // namespace
