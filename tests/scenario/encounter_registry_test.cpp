// Every registered encounter kind, placed on a board, is built on its node when the level loads.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "encounters/encounter_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "support/game_fixture.h"
#include "support/level_overlay.h"
#include "support/temp_dir.h"

namespace {

using namespace Zenthar;

/// Where node `id` stands on the board: a line upwards from the hero's node 0.
float NodeY(int id) {
    return static_cast<float>(id) - 3;
}

/// A line of nodes from the hero's node 0 up, with the registry's kinds on nodes 1, 2, ...
/// The allies carry no power of their own on the board.
bool IsAlly(const std::string& kind) {
    return kind == "Monkey" || kind == "Statue";
}

std::string BoardOfEveryKind() {
    nlohmann::ordered_json board = nlohmann::ordered_json::parse(R"({
        "typeMap": "VoDai", "nodes": [{"id": 0, "pos": [0, -3]}], "lanes": [], "hint": [1],
        "hero": {"node": 0, "power": 10, "speed": 4}, "encounters": []})");
    int node = 0;
    for (const EncounterKind& kind : EncounterRegistry()) {
        ++node;
        board["nodes"].push_back({{"id", node}, {"pos", {0.0f, NodeY(node)}}});
        board["lanes"].push_back({{"nodes", {node - 1, node}}});
        nlohmann::ordered_json encounter{{"kind", kind.name}, {"node", node}};
        if (!IsAlly(kind.name)) encounter["power"] = 1;
        board["encounters"].push_back(encounter);
    }
    return board.dump();
}

/// The objects named `name`.
std::vector<platform::GameObject*> Named(const std::string& name) {
    std::vector<platform::GameObject*> found;
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == name) found.push_back(object);
    return found;
}

TEST(EncounterRegistry, EveryKindIsBuiltOnItsNodeUnderItsName) {
    testing_support::TempDir overlay;
    testing_support::WriteLevels(overlay, 1);
    overlay.Write("Maps/Map1.json", BoardOfEveryKind());
    testing_support::GameFixture game(overlay.path());
    game.Script(R"([{"cmd":"load_level","level":1},{"cmd":"frames","n":1}])");

    int node = 0;
    for (const EncounterKind& kind : EncounterRegistry()) {
        SCOPED_TRACE(kind.name);
        ++node;
        const auto built = Named(kind.name);
        ASSERT_EQ(built.size(), 1u);
        // The hero's arrival does not wait for a statue.
        EXPECT_EQ(built[0]->tag(), kind.name == "Statue" ? "Statue" : "Enemy");
        EXPECT_FLOAT_EQ(built[0]->transform().position().y, NodeY(node));
    }
}

}  // namespace
