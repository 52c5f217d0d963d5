/*
 * Checks that the registry of encounter kinds, the rule for which missions a kind completes, and
 * the board loader agree with one another. The expected missions are written out here a second
 * time, so a kind added to the registry fails until it is given an entry in the map. For the
 * loader, a small board is built as JSON from the registry's own names and parsed, and the kinds
 * read back must match in number and order.
 */
#include "board/encounter_kinds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/board_data.h"
#include "encounters/encounter_registry.h"

namespace {

using namespace Zenthar;

struct MissionCase {
    const char* kind;
    MissionType mission;
    bool completes;
};

TEST(EncounterKinds, EachKindCompletesOnlyTheMissionsItIsBeatenFor) {
    // Both answers are covered for kinds that complete something. "Dragon" is not among the
    // registered kinds, so its row shows that an unknown name completes nothing rather than
    // failing.
    const MissionCase cases[] = {
        {"Abo", MissionType::KillAllEnemy, true},     {"Obake", MissionType::KillAllEnemy, true},
        {"Abo", MissionType::KillBoss, false},        {"Obake", MissionType::RecusePrincess, false},
        {"Botamo", MissionType::KillAllEnemy, false}, {"Botamo", MissionType::KillBuyon, false},
        {"Boss", MissionType::KillBoss, true},        {"Boss", MissionType::KillAllEnemy, false},
        {"Buyon", MissionType::KillBuyon, true},      {"Buyon", MissionType::RecusePrincess, false},
        {"Dragon", MissionType::KillAllEnemy, false},
    };
    for (const MissionCase& c : cases)
        EXPECT_EQ(CanCompleteMission(c.kind, c.mission), c.completes)
            << c.kind << " " << platform::NameOf(c.mission);
}

// A new kind must say here which missions it completes, even when it completes none.
TEST(EncounterKinds, EveryKindHasAReaderItsMissionsAndABuilder) {
    const std::map<std::string, std::vector<MissionType>> missions{
        {"Abo", {MissionType::KillAllEnemy}},
        {"Obake", {MissionType::KillAllEnemy}},
        {"Botamo", {}},
        {"Boss", {MissionType::KillBoss}},
        {"Buyon", {MissionType::KillBuyon}},
        {"Monkey", {}},
        {"Statue", {}},
    };
    // The loop below finds a registered kind without an entry here; comparing the sizes also
    // catches an entry left behind after its kind was taken out.
    EXPECT_EQ(EncounterRegistry().size(), missions.size());
    for (const EncounterKind& kind : EncounterRegistry()) {
        SCOPED_TRACE(kind.name);
        EXPECT_NE(kind.read, nullptr);
        EXPECT_NE(kind.build, nullptr);
        // Has to be an ASSERT: the at() on the next line throws for a name the map lacks, which
        // would hide the message.
        ASSERT_TRUE(missions.contains(kind.name)) << "no missions stated for this kind";
        EXPECT_EQ(kind.completes, missions.at(kind.name));
    }
}

/// A board with one encounter of each of `kinds`, each on a node of its own.
std::string BoardWithEach(const std::vector<std::string>& kinds) {
    nlohmann::ordered_json board = nlohmann::ordered_json::parse(R"({
        "typeMap": "VoDai", "nodes": [{"id": 0, "pos": [0, 0]}], "lanes": [],
        "hero": {"node": 0, "power": 10, "speed": 4}, "encounters": []})");
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Node 0 belongs to the hero, so the first kind stands on node 1. Each lane joins a node
        // to the one before it, which makes a chain: three kinds give nodes 0 to 3 and lanes 0-1,
        // 1-2 and 2-3.
        const int node = static_cast<int>(i) + 1;
        board["nodes"].push_back({{"id", node}, {"pos", {0, node}}});
        board["lanes"].push_back({{"nodes", {node - 1, node}}});
        nlohmann::ordered_json encounter{{"kind", kinds[i]}, {"node", node}};
        // The allies carry no power of their own on the board.
        if (kinds[i] != "Monkey" && kinds[i] != "Statue") encounter["power"] = 1;
        board["encounters"].push_back(encounter);
    }
    return board.dump();
}

TEST(EncounterKinds, TheBoardLoaderReadsEveryRegisteredKind) {
    std::vector<std::string> registered;
    for (const EncounterKind& kind : EncounterRegistry()) registered.push_back(kind.name);

    std::vector<std::string> parsed;
    for (const EncounterData& encounter :
         ParseBoard(BoardWithEach(registered), "Map9.json").encounters)
        parsed.push_back(encounter.kind);
    // Compared as lists, so a kind that is dropped, repeated or read out of order fails.
    EXPECT_EQ(parsed, registered);
}

}  // namespace
