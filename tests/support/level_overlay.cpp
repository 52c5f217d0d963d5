/*
 * Supplies small boards and whole level catalogues for tests that should not depend on the shipped
 * levels. WriteLevels takes SmallBoard as its base and adds an encounter to each copy; OneFight
 * stands alone and is returned as text for the caller to store.
 */
#include "support/level_overlay.h"

#include <nlohmann/json.hpp>

namespace testing_support {

std::string SmallBoard() {
    return R"({"typeMap":"VoDai",
               "nodes":[{"id":0,"pos":[0,-3]},{"id":1,"pos":[0,0]},{"id":2,"pos":[0,3]}],
               "lanes":[{"nodes":[0,1]},{"nodes":[1,2]}],
               "hint":[1,2],
               "hero":{"node":0,"power":10,"speed":4}})";
}

void WriteLevels(const TempDir& overlay, int count) {
    nlohmann::json configs = nlohmann::json::array();
    for (int level = 1; level <= count; ++level) {
        configs.push_back({{"MissionType", "KillAllEnemy"}, {"CoinGift", 100}});
        // An enemy on the far node, so that the mission can be completed and the game starts.
        nlohmann::json board = nlohmann::json::parse(SmallBoard());
        board["encounters"] = {{{"kind", "Abo"}, {"node", 2}, {"power", 1}}};
        overlay.Write("Maps/Map" + std::to_string(level) + ".json", board.dump());
    }
    // A count of 3 leaves three configs beside Map1.json to Map3.json; a count of 0 leaves an
    // empty list and no boards.
    overlay.Write("Data/Levels.json", nlohmann::json{{"configs", configs}}.dump());
}

// Only the hero's power varies; the enemy's 5 is fixed in the text.
std::string OneFight(int heroPower) {
    return R"({"typeMap":"VoDai","nodes":[{"id":0,"pos":[0,-2]},{"id":1,"pos":[0,1]}],
        "lanes":[{"nodes":[0,1]}],"hint":[1],"hero":{"node":0,"power":)" +
           std::to_string(heroPower) + R"(,"speed":4},
        "encounters":[{"kind":"Abo","node":1,"power":5}]})";
}

}  // namespace testing_support
