#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "board/state_connect.h"
#include "platform/base/vector.h"
#include "progress/levels.h"

namespace Zenthar {

/// A node of a normal board, as authored. Positions are world units of the portrait view.
struct NodeData {
    /// Unique within the board; lanes, the hint, the hero and encounters name nodes by it.
    int id = 0;
    /// Centre of the node in world units.
    platform::Vector2 pos;
    /// The visited marker is shown from the start, which locks the node.
    bool visited = false;
    /// The authored scale, kept on the levels that keep it; otherwise the height decides.
    std::optional<platform::Vector2> scale;
};

/// An edge between two nodes; it has no direction.
struct LaneData {
    /// Id of one end.
    int a = 0;
    /// Id of the other end.
    int b = 0;
    /// Whether the lane can be walked at the start.
    StateConnect state = StateConnect::Connect;
};

/// Where and how the hero starts.
struct HeroData {
    /// Id of the start node.
    int node = 0;
    /// Starting power.
    int power = 0;
    /// Walking speed in world units per second; always greater than 0.
    float speed = 0;
    /// Start position: the board's `hero.pos`, else the start node's position.
    platform::Vector2 pos;
    /// How many companions follow him, 0 to 3.
    int companions = 0;
};

/// The first level's pointing hand: it sweeps right along a growing arrow until the first tap.
struct TutorialHandData {
    /// Where a sweep starts (world units); the hand keeps its height.
    platform::Vector2 start;
    /// The x where a sweep ends.
    float endX = 0;
    /// World units per frame the hand moves and the arrow grows.
    float speed = 0;
};

/// Something that stands on a node. Its kind's factory reads the rest of its values.
struct EncounterData {
    /// The kind's name, such as "Abo".
    std::string kind;
    /// Id of the node it stands on.
    int node = 0;
    /// The whole authored object, `kind` and `node` included.
    nlohmann::ordered_json values;
};

/// What a normal-mode level board is made of, checked but not yet built into live objects.
struct BoardData {
    /// Scenery family shown behind the board.
    TypeMap typeMap = TypeMap::VoDai;
    /// Every node, in file order.
    std::vector<NodeData> nodes;
    /// Every lane, in file order; two lanes may join the same pair of nodes.
    std::vector<LaneData> lanes;
    /// The solution: the ids of the nodes to tap, in order. The start node is not part of it.
    std::vector<int> hint;
    /// The hero's start.
    HeroData hero;
    /// Everything standing on the nodes, in file order.
    std::vector<EncounterData> encounters;
    /// The pointing hand, on the boards that teach the first tap.
    std::optional<TutorialHandData> tutorialHand;
};

/// The board in `text`; `fileName` names the file in errors. A malformed board throws
/// platform::ExitError (bad input) naming the file, the field and the reason.
BoardData ParseBoard(const std::string& text, const std::string& fileName);

/// The board of a resource path such as "Maps/Map1".
BoardData LoadBoard(const std::string& resourcePath);

/// The resource path of a level's board: "Maps/Map<level>".
std::string BoardPath(int level);

}  // namespace Zenthar
