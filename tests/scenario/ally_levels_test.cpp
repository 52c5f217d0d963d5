// The level that introduces the monkey ally, played by the game binary from a fresh data folder:
// the hint path frees the monkey, whose scene cuts the boss down to a duel the hero wins; the
// route that gathers more power but goes straight to the boss loses the duel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

constexpr int kMonkeyLevel = 21;
constexpr int kMonkeyNode = 3;

/// The hint of the shipped board of `level`.
std::vector<int> ShippedHint(int level) {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Maps" /
                     ("Map" + std::to_string(level) + ".json"));
    return nlohmann::json::parse(in)["hint"].get<std::vector<int>>();
}

/// The script: the launch, the level, then each tap waited out. Reaching the monkey also dumps
/// the state while its fight panel plays; the last dump is taken once the level has ended.
std::string RouteScript(const std::vector<int>& route) {
    nlohmann::json script = nlohmann::json::array({{{"cmd", "start"}},
                                                   {{"cmd", "wait"}, {"seconds", 4}},
                                                   {{"cmd", "load_level"}, {"level", kMonkeyLevel}},
                                                   {{"cmd", "wait"}, {"seconds", 0.5}}});
    for (int node : route) {
        script.push_back({{"cmd", "tap"}, {"node", node}});
        if (node == kMonkeyNode) {
            script.push_back({{"cmd", "wait"}, {"seconds", 3}});
            script.push_back({{"cmd", "dump"}});
        }
        script.push_back({{"cmd", "settle"}, {"timeout", 30}});
    }
    script.push_back({{"cmd", "wait"}, {"seconds", 4}});
    script.push_back({{"cmd", "dump"}});
    return script.dump();
}

bool Shown(const nlohmann::json& state, const char* panel) {
    for (const auto& each : testing_support::OpenedPanels(state))
        if (each == panel) return true;
    return false;
}

TEST(MonkeyLevel, OnlyTheRouteThroughTheMonkeyWinsTheDuel) {
    const struct {
        const char* name;
        std::vector<int> route;
        bool monkey;
        const char* end;
    } cases[] = {
        {"the hint path", ShippedHint(kMonkeyLevel), true, "PanelWin"},
        {"straight to the boss with more power", {2, 4, 5}, false, "PanelLose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir data;
        const auto script = data.Write("script.json", RouteScript(c.route));
        const auto run = testing_support::RunGame(
            {"--headless", "--script", script.string(), "--data-dir", data.path().string()});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const auto states = run.States();
        ASSERT_EQ(states.size(), c.monkey ? 2u : 1u) << run.out;
        if (c.monkey) {
            EXPECT_TRUE(Shown(states[0], "PanelFight")) << states[0].dump();
        }
        const nlohmann::json& ended = states.back();
        EXPECT_EQ(ended["mission"], "KillBoss");
        EXPECT_EQ(ended["currentLevel"], kMonkeyLevel);
        EXPECT_EQ(testing_support::OpenedPanels(ended), nlohmann::json::array({c.end}));
    }
}

}  // namespace
