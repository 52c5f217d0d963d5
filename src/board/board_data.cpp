/*
 * Turns a level's JSON text into a BoardData, checking each value as it is read, so a malformed
 * board fails with the place of the fault instead of yielding half a board. LoadBoard fetches the
 * text and hands it to ParseBoard, which reads the nodes first because lanes, hint, hero and
 * encounters all name nodes by id and are resolved against that list. Each reader takes the fields
 * it knows and then rejects the rest, so a misspelt optional key is an error rather than a silent
 * default.
 */
#include "board/board_data.h"

#include <algorithm>

#include "board/encounter_kinds.h"
#include "platform/io/json_fields.h"
#include "platform/io/resources.h"

namespace Zenthar {
namespace {

constexpr int kMaxHeroCompanions = 3;

using platform::JsonValue;

/// The node whose id `value` holds; any other value is an error at its place.
const NodeData& NodeNamed(const JsonValue& value, const std::vector<NodeData>& nodes) {
    // Ids are matched by value, not by position in the list, so a board may number its nodes with
    // gaps or in any order.
    const int id = value.Int();
    const auto node = std::find_if(nodes.begin(), nodes.end(),
                                   [id](const NodeData& each) { return each.id == id; });
    // The dereference below relies on Fail not returning.
    if (node == nodes.end())
        value.Fail("names node " + std::to_string(id) + ", which the board does not have");
    return *node;
}

NodeData ReadNode(const JsonValue& value) {
    auto fields = value.Object();
    NodeData node;
    node.id = fields.Int("id");
    node.pos = fields.Vector2("pos");
    node.visited = fields.OptionalBool("visited").value_or(false);
    node.scale = fields.OptionalVector2("scale");
    fields.RejectUnknown();
    return node;
}

std::vector<NodeData> ReadNodes(const std::vector<JsonValue>& values) {
    std::vector<NodeData> nodes;
    for (const auto& value : values) {
        auto node = ReadNode(value);
        // Ids must be unique because NodeNamed takes the first match; a second node 4 could never
        // be reached by a lane or the hero. The new node is compared before it is added, so it
        // does not match itself.
        if (std::any_of(nodes.begin(), nodes.end(),
                        [&node](const NodeData& each) { return each.id == node.id; }))
            value.Object().Fail("id", "duplicate node id " + std::to_string(node.id));
        nodes.push_back(node);
    }
    return nodes;
}

LaneData ReadLane(const JsonValue& value, const std::vector<NodeData>& nodes) {
    auto fields = value.Object();
    const auto ends = fields.Array("nodes");
    // Checked before the ends are indexed, so a list of one id cannot be read past its end.
    if (ends.size() != 2) fields.Fail("nodes", "expected two node ids");
    LaneData lane;
    lane.a = NodeNamed(ends[0], nodes).id;
    lane.b = NodeNamed(ends[1], nodes).id;
    if (lane.a == lane.b)
        fields.Fail("nodes", "joins node " + std::to_string(lane.a) + " to itself");
    lane.state = fields.OptionalEnum<StateConnect>("state").value_or(StateConnect::Connect);
    fields.RejectUnknown();
    return lane;
}

HeroData ReadHero(platform::JsonFields fields, const std::vector<NodeData>& nodes) {
    HeroData hero;
    const auto& start = NodeNamed(fields.Get("node"), nodes);
    hero.node = start.id;
    hero.power = ReadPower(fields);
    hero.speed = fields.Float("speed");
    // Written as a negation so that NaN is refused along with zero and negative speeds.
    if (!(hero.speed > 0)) fields.Fail("speed", "must be greater than 0");
    // Falls back to the start node's centre; an authored position moves only the hero's picture of
    // where he stands, while hero.node stays the start node.
    hero.pos = fields.OptionalVector2("pos").value_or(start.pos);
    hero.companions = fields.OptionalInt("companions").value_or(0);
    if (hero.companions < 0 || hero.companions > kMaxHeroCompanions)
        fields.Fail("companions", "must be 0 to " + std::to_string(kMaxHeroCompanions));
    fields.RejectUnknown();
    return hero;
}

/// The kind and its node, with the kind's own values checked; they are kept as written for the
/// kind's factory.
EncounterData ReadEncounter(const JsonValue& value, const std::vector<NodeData>& nodes) {
    auto fields = value.Object();
    EncounterData encounter;
    encounter.kind = fields.String("kind");
    encounter.node = NodeNamed(fields.Get("node"), nodes).id;
    // Kind and node must be read from these same fields beforehand: the check ends by rejecting
    // every field not yet read.
    CheckEncounterValues(encounter.kind, fields);
    encounter.values = value.Json();
    return encounter;
}

TutorialHandData ReadTutorialHand(platform::JsonFields fields) {
    TutorialHandData hand;
    hand.start = fields.Vector2("start");
    hand.endX = fields.Float("endX");
    hand.speed = fields.Float("speed");
    if (!(hand.speed > 0)) fields.Fail("speed", "must be greater than 0");
    // The sweep only runs rightwards, so it needs a positive length: a start x of 2 with an endX
    // of 2 is refused.
    if (!(hand.endX > hand.start.x)) fields.Fail("endX", "must be right of start");
    fields.RejectUnknown();
    return hand;
}

}  // namespace

BoardData ParseBoard(const std::string& text, const std::string& fileName) {
    const auto document = platform::ParseJson(text, fileName);
    platform::JsonFields fields(document, fileName, "");
    BoardData board;
    board.typeMap = fields.Enum<TypeMap>("typeMap");
    board.nodes = ReadNodes(fields.Array("nodes"));
    for (const auto& lane : fields.Array("lanes"))
        board.lanes.push_back(ReadLane(lane, board.nodes));
    // Hint ids are checked for existence only; their order, repeats and whether lanes join them
    // are not.
    for (const auto& id : fields.OptionalArray("hint"))
        board.hint.push_back(NodeNamed(id, board.nodes).id);
    board.hero = ReadHero(fields.Object("hero"), board.nodes);
    for (const auto& encounter : fields.OptionalArray("encounters"))
        board.encounters.push_back(ReadEncounter(encounter, board.nodes));
    if (fields.Find("tutorialHand"))
        board.tutorialHand = ReadTutorialHand(fields.Object("tutorialHand"));
    fields.RejectUnknown();
    return board;
}

BoardData LoadBoard(const std::string& resourcePath) {
    return ParseBoard(platform::Resources::ReadText(resourcePath, ".json"),
                      platform::Resources::DisplayName(resourcePath, ".json"));
}

std::string BoardPath(int level) {
    // Level 7 gives "Maps/Map7"; the extension is left off because LoadBoard adds ".json".
    return "Maps/Map" + std::to_string(level);
}

}  // namespace Zenthar
