// The level that introduces the boss, played by the game binary from a fresh data folder: its
// hint path leads the hero into the duel and the level is won.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

constexpr int kFirstBossLevel = 13;

/// The hint of the shipped board of `level`.
nlohmann::json ShippedHint(int level) {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Maps" /
                     ("Map" + std::to_string(level) + ".json"));
    return nlohmann::json::parse(in)["hint"];
}

/// The script: the launch, the level, then each hint tap waited out.
std::string HintScript(int level) {
    nlohmann::json script = nlohmann::json::array({{{"cmd", "start"}},
                                                   {{"cmd", "wait"}, {"seconds", 4}},
                                                   {{"cmd", "load_level"}, {"level", level}},
                                                   {{"cmd", "wait"}, {"seconds", 0.5}}});
    for (int node : ShippedHint(level)) {
        script.push_back({{"cmd", "tap"}, {"node", node}});
        script.push_back({{"cmd", "settle"}, {"timeout", 30}});
    }
    script.push_back({{"cmd", "wait"}, {"seconds", 4}});
    script.push_back({{"cmd", "dump"}, {"keys", {"DefeatGianted"}}});
    return script.dump();
}

TEST(FirstBossLevel, ItsHintPathWinsFromAFreshDataFolder) {
    testing_support::TempDir data;
    const auto script = data.Write("script.json", HintScript(kFirstBossLevel));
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
