/*
 * Checks how board files are read: what a valid board yields, which defaults fill the gaps, and
 * the exact one-line error for a faulty one. Apart from two tests that load through the asset
 * folder, the boards are made in memory: a merge patch is applied to one small valid board, and
 * the resulting text goes to `ParseBoard`. Each case therefore spells out only what differs from a
 * board known to load, so an error can be put down to the patch.
 */
#include "board/board_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/base/exit_error.h"
#include "platform/io/resources.h"

namespace {

using namespace Zenthar;

/// The smallest valid board: two nodes, one lane, the hero on node 0.
const nlohmann::ordered_json smallBoard = nlohmann::ordered_json::parse(R"({
    "typeMap": "VoDai",
    "nodes": [{"id": 0, "pos": [0, -3]}, {"id": 1, "pos": [0.5, 0]}],
    "lanes": [{"nodes": [0, 1]}],
    "hero": {"node": 0, "power": 10, "speed": 4}
})");

/// The text of the small board with a JSON merge patch applied (a null removes a field).
std::string SmallBoardWith(const std::string& patch) {
    // Patches a copy, leaving the shared board as it is for the next test. A merge patch merges
    // objects key by key but replaces arrays whole: a patch of the hero's power keeps its node and
    // speed, while a patch of `nodes` has to list all the nodes the board should have.
    auto board = smallBoard;
    board.merge_patch(nlohmann::ordered_json::parse(patch));
    return board.dump();
}

/// The message of the bad-input error, or "no error".
std::string BadInputMessage(const std::string& text) {
    // Catches only the program's own exit error; an exception of another type escapes and fails
    // the test.
    try {
        ParseBoard(text, "Map9.json");
    } catch (const platform::ExitError& error) {
        // A wrong status is reported without ending the helper, so the caller still gets to
        // compare the message.
        EXPECT_EQ(error.status(), platform::ExitStatus::BadInput);
        return error.what();
    }
    return "no error";
}

TEST(BoardData, ShippedFirstBoardLoads) {
    // No overlay folder is given, so the board comes from the shipped assets.
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
    const BoardData board = LoadBoard(BoardPath(1));
    EXPECT_EQ(board.hero.power, 10);
    // Stops the test here if the list is empty, since the next check reads its first element.
    ASSERT_FALSE(board.encounters.empty());
    EXPECT_EQ(board.encounters[0].kind, "Abo");
    ASSERT_FALSE(board.hint.empty());
    EXPECT_NE(board.hint.front(), board.hero.node);  // the hint lists taps only
    for (const auto& node : board.nodes) {
        // The bounds apply to both signs: x from -2.8 to 2.8, y from -4.5 to 4.5.
        EXPECT_LE(std::abs(node.pos.x), 2.8f);
        EXPECT_LE(std::abs(node.pos.y), 4.5f);
    }
}

TEST(BoardData, PathsAndMissingFilesNameTheBoard) {
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
    // The path has neither root folder nor extension; the error below shows both added, as in
    // assets/Maps/Map999.json.
    EXPECT_EQ(BoardPath(12), "Maps/Map12");
    try {
        LoadBoard(BoardPath(999));
        // Reached only if the load throws nothing, which would otherwise let the test pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const platform::ExitError& error) {
        EXPECT_EQ(std::string(error.what()), "assets/Maps/Map999.json: missing");
    }
}

TEST(BoardData, AbsentFieldsTakeTheirDefaults) {
    // An empty patch leaves the small board unchanged, and that board already omits the optional
    // fields.
    const BoardData board = ParseBoard(SmallBoardWith("{}"), "Map9.json");
    // Without a `pos` of its own the hero stands where its node is, here at 0, -3.
    EXPECT_EQ(board.hero.pos, board.nodes[0].pos);
    EXPECT_FALSE(board.nodes[1].visited);
    EXPECT_FALSE(board.nodes[1].scale);
    EXPECT_EQ(board.lanes[0].state, StateConnect::Connect);
    EXPECT_TRUE(board.hint.empty());
    EXPECT_TRUE(board.encounters.empty());
}

// Gives the optional fields values other than their defaults. The node ids are 4 and 7, so code
// that mixed up an id with a place in the list would fail here. Replacing the nodes means that the
// lane, hint, hero and encounter have to name the new ids too.
TEST(BoardData, AuthoredFieldsAreKept) {
    const BoardData board = ParseBoard(SmallBoardWith(R"({
        "typeMap": "KameHouse",
        "nodes": [{"id": 4, "pos": [0, -3], "visited": true},
                  {"id": 7, "pos": [1, 2], "scale": [1, 1]}],
        "lanes": [{"nodes": [7, 4], "state": "NotConnect"}],
        "hint": [7],
        "hero": {"node": 4, "pos": [0.25, -3.5]},
        "encounters": [{"kind": "Abo", "node": 7, "power": -3, "disciples": 2}]
    })"),
                                       "Map9.json");
    const platform::Vector2 heroPos{0.25f, -3.5f};
    const platform::Vector2 scale{1, 1};
    EXPECT_EQ(board.typeMap, TypeMap::KameHouse);
    EXPECT_TRUE(board.nodes[0].visited);
    EXPECT_EQ(board.nodes[1].scale, scale);
    // The ends keep the order in which they are written, 7 before 4, and are not sorted.
    EXPECT_EQ(board.lanes[0].a, 7);
    EXPECT_EQ(board.lanes[0].b, 4);
    EXPECT_EQ(board.lanes[0].state, StateConnect::NotConnect);
    EXPECT_EQ(board.hint, std::vector<int>{7});
    EXPECT_EQ(board.hero.node, 4);
    EXPECT_EQ(board.hero.pos, heroPos);
    ASSERT_EQ(board.encounters.size(), 1u);
    EXPECT_EQ(board.encounters[0].kind, "Abo");
    EXPECT_EQ(board.encounters[0].node, 7);
    // `values` holds the whole encounter, `kind` and `node` included, with its keys in file order;
    // the comparison of text would notice a reordering.
    EXPECT_EQ(board.encounters[0].values.dump(),
              R"({"kind":"Abo","node":7,"power":-3,"disciples":2})");
}

// Both limits are themselves allowed. The rows `HeroTooStrong` and `AboTooWeak` below go one step
// beyond them and must fail.
TEST(BoardData, PowersUpToTheLimitAreKept) {
    const BoardData board = ParseBoard(SmallBoardWith(R"({"hero": {"power": -1000000000},
                           "encounters": [{"kind": "Abo", "node": 1, "power": 1000000000}]})"),
                                       "Map9.json");
    EXPECT_EQ(board.hero.power, -1'000'000'000);
    EXPECT_EQ(board.encounters.at(0).values["power"], 1'000'000'000);
}

TEST(BoardData, SyntaxErrorNamesTheFileAndPosition) {
    // Column 21 is the closing brace: the comma before it, in column 20, promises another key.
    EXPECT_EQ(BadInputMessage(R"({"typeMap": "VoDai",})"),
              "Map9.json: parse error at line 1, column 21: syntax error while parsing object key "
              "- unexpected '}'; expected string literal");
}

/// One fault in the small board, as a merge patch, and the one line it must give.
struct BrokenBoard {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* patch;
    // Compared whole, so rewording an error in the parser means changing its row here.
    const char* message;
};

// Adds nothing to the base; it exists so that the rows can be attached to the test below.
class BoardDataErrors : public testing::TestWithParam<BrokenBoard> {};

TEST_P(BoardDataErrors, NameTheFileAndTheField) {
    const auto& broken = GetParam();
    EXPECT_EQ(BadInputMessage(SmallBoardWith(broken.patch)), broken.message);
}

// Each row is name, patch and message. Some patches break more than one thing, and the message
// then fixes the order of the checks: `NodeWithoutY` leaves a single node, so the lane from 0 to 1
// has lost an end, yet the fault in `nodes` is the one reported. For powers, two at the limit add
// up to 2000000000, which still fits in 32 bits. 4294967297 does not fit, and cut to 32 bits it
// would become 1, so it is refused as no integer; 2147483647 fits and fails on the range.
const BrokenBoard brokenBoards[] = {
    {"NoTypeMap", R"({"typeMap": null})", "Map9.json: typeMap: missing"},
    {"UnknownTypeMap", R"({"typeMap": "Forest"})",
     "Map9.json: typeMap: \"Forest\" is not a TypeMap (Tower, VoDai, CapSule, KameHouse, "
     "XenBoHung)"},
    {"UnknownTopField", R"({"hints": [1]})", "Map9.json: hints: unknown field"},
    {"NoNodes", R"({"nodes": null})", "Map9.json: nodes: missing"},
    {"NodeIdAsText", R"({"nodes": [{"id": "a", "pos": [0, 0]}]})",
     "Map9.json: nodes[0].id: expected an integer"},
    {"NodeWithoutY", R"({"nodes": [{"id": 0, "pos": [0]}]})",
     "Map9.json: nodes[0].pos: expected [x, y]"},
    {"MisspeltNodeField",
     R"({"nodes": [{"id": 0, "pos": [0, 0]}, {"id": 1, "pos": [0, 1], "visted": true}]})",
     "Map9.json: nodes[1].visted: unknown field"},
    {"DuplicateNodeId", R"({"nodes": [{"id": 0, "pos": [0, 0]}, {"id": 0, "pos": [1, 1]}]})",
     "Map9.json: nodes[1].id: duplicate node id 0"},
    {"LaneToMissingNode", R"({"lanes": [{"nodes": [0, 9]}]})",
     "Map9.json: lanes[0].nodes[1]: names node 9, which the board does not have"},
    {"LaneToItself", R"({"lanes": [{"nodes": [1, 1]}]})",
     "Map9.json: lanes[0].nodes: joins node 1 to itself"},
    {"LaneWithThreeEnds", R"({"lanes": [{"nodes": [0, 1, 0]}]})",
     "Map9.json: lanes[0].nodes: expected two node ids"},
    {"UnknownLaneState", R"({"lanes": [{"nodes": [0, 1], "state": "Open"}]})",
     "Map9.json: lanes[0].state: \"Open\" is not a StateConnect (Connect, NotConnect)"},
    {"HintToMissingNode", R"({"hint": [1, 5]})",
     "Map9.json: hint[1]: names node 5, which the board does not have"},
    {"NoHero", R"({"hero": null})", "Map9.json: hero: missing"},
    {"HeroOnMissingNode", R"({"hero": {"node": 7}})",
     "Map9.json: hero.node: names node 7, which the board does not have"},
    {"HeroWithoutPower", R"({"hero": {"power": null}})", "Map9.json: hero.power: missing"},
    {"HeroStandingStill", R"({"hero": {"speed": 0}})",
     "Map9.json: hero.speed: must be greater than 0"},
    {"HeroWithTooManyCompanions", R"({"hero": {"companions": 4}})",
     "Map9.json: hero.companions: must be 0 to 3"},
    {"EncounterWithoutKind", R"({"encounters": [{"node": 1}]})",
     "Map9.json: encounters[0].kind: missing"},
    {"EncounterKindAsNumber", R"({"encounters": [{"kind": 3, "node": 1}]})",
     "Map9.json: encounters[0].kind: expected a string"},
    {"EncounterOnMissingNode", R"({"encounters": [{"kind": "Abo", "node": 4, "power": 5}]})",
     "Map9.json: encounters[0].node: names node 4, which the board does not have"},
    {"EncounterOfUnknownKind", R"({"encounters": [{"kind": "Dragon", "node": 1}]})",
     "Map9.json: encounters[0].kind: \"Dragon\" is no encounter kind (Abo, Obake, Botamo, Boss, "
     "Buyon, Monkey, Statue)"},
    {"AboWithoutPower", R"({"encounters": [{"kind": "Abo", "node": 1}]})",
     "Map9.json: encounters[0].power: missing"},
    {"AboWithTooManyDisciples",
     R"({"encounters": [{"kind": "Abo", "node": 1, "power": 3, "disciples": 4}]})",
     "Map9.json: encounters[0].disciples: must be 0 to 3"},
    {"AboWithAnUnknownValue",
     R"({"encounters": [{"kind": "Abo", "node": 1, "power": 3, "pwr": 2}]})",
     "Map9.json: encounters[0].pwr: unknown field"},
    // Powers are bounded so that a fight's sum of two cannot overflow.
    {"HeroTooStrong", R"({"hero": {"power": 1000000001}})",
     "Map9.json: hero.power: must be -1000000000 to 1000000000"},
    {"AboTooWeak", R"({"encounters": [{"kind": "Abo", "node": 1, "power": -1000000001}]})",
     "Map9.json: encounters[0].power: must be -1000000000 to 1000000000"},
    {"ObakeBeyondAnInt", R"({"encounters": [{"kind": "Obake", "node": 1, "power": 4294967297}]})",
     "Map9.json: encounters[0].power: expected an integer"},
    {"BotamoTooStrong", R"({"encounters": [{"kind": "Botamo", "node": 1, "power": 2147483647}]})",
     "Map9.json: encounters[0].power: must be -1000000000 to 1000000000"},
};

// Names each case after its row, so a failure shows which fault was not reported as expected.
INSTANTIATE_TEST_SUITE_P(Board, BoardDataErrors, testing::ValuesIn(brokenBoards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
