// The levels of the allies, played by the game binary from a fresh data folder: on the level
// that introduces the monkey the hint path frees it, its scene cuts the boss down to a duel the
// hero wins, and the route that gathers more power but goes straight to the boss loses; on the
// level with both allies the hint path plays both scenes in a row and wins.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_game.h"
#include "support/screen_panels.h"
#include "support/temp_dir.h"

namespace {

constexpr int kMonkeyLevel = 21;
constexpr int kBothAlliesLevel = 23;

nlohmann::json ShippedBoard(int level) {
    std::ifstream in(std::filesystem::path(POWERPATH_ASSET_DIR) / "Maps" /
                     ("Map" + std::to_string(level) + ".json"));
    return nlohmann::json::parse(in);
}

std::vector<int> ShippedHint(int level) {
    return ShippedBoard(level)["hint"].get<std::vector<int>>();
}

/// The nodes of the shipped board of `level` on which an ally stands.
std::set<int> AllyNodes(int level) {
    const nlohmann::json board = ShippedBoard(level);
    std::set<int> nodes;
    for (const auto& each : board["encounters"])
        if (each["kind"] == "Monkey" || each["kind"] == "Statue")
            nodes.insert(each["node"].get<int>());
    return nodes;
}

/// The script: the launch, the level, then each tap waited out. Reaching an ally also dumps the
/// state while its fight panel plays; the last dump is taken once the level has ended.
std::string RouteScript(int level, const std::vector<int>& route) {
    const std::set<int> allies = AllyNodes(level);
    nlohmann::json script = nlohmann::json::array({{{"cmd", "start"}},
                                                   {{"cmd", "wait"}, {"seconds", 4}},
                                                   {{"cmd", "load_level"}, {"level", level}},
                                                   {{"cmd", "wait"}, {"seconds", 0.5}}});
    for (int node : route) {
        script.push_back({{"cmd", "tap"}, {"node", node}});
        if (allies.count(node)) {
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

TEST(AllyLevels, OnlyRoutesThroughTheAlliesWinTheDuel) {
    const struct {
        const char* name;
        int level;
        std::vector<int> route;
        size_t scenes;
        const char* end;
    } cases[] = {
        {"the monkey's hint path", kMonkeyLevel, ShippedHint(kMonkeyLevel), 1, "PanelWin"},
        {"straight to the boss with more power", kMonkeyLevel, {2, 4, 5}, 0, "PanelLose"},
        {"both allies in a row", kBothAlliesLevel, ShippedHint(kBothAlliesLevel), 2, "PanelWin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir data;
        const auto script = data.Write("script.json", RouteScript(c.level, c.route));
        const auto run = testing_support::RunGame(
            {"--headless", "--script", script.string(), "--data-dir", data.path().string()});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const auto states = run.States();
        ASSERT_EQ(states.size(), c.scenes + 1) << run.out;
        for (size_t i = 0; i < c.scenes; ++i)
            EXPECT_TRUE(Shown(states[i], "PanelFight"))
                << "ally " << i + 1 << ": " << states[i].dump();
        const nlohmann::json& ended = states.back();
        EXPECT_EQ(ended["mission"], "KillBoss");
        EXPECT_EQ(ended["currentLevel"], c.level);
        EXPECT_EQ(testing_support::OpenedPanels(ended), nlohmann::json::array({c.end}));
    }
}

}  // namespace
