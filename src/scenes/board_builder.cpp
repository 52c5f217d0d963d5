/*
 * Assembles a level board from its data in order of dependency. The map graph comes first, because
 * the hero needs a start node from it and the encounters are built against it. The enemy manager
 * is also added before the hero, who receives both. LevelInfor on the root keeps the hero and the
 * start marker for later use.
 */
#include "scenes/board_builder.h"

#include <string>

#include "board/level_infor.h"
#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_properties.h"
#include "encounters/encounter_builder.h"
#include "encounters/enemy_manager.h"
#include "platform/core/game_object.h"
#include "scenes/hero_builder.h"
#include "scenes/map_graph_builder.h"
#include "scenes/tutorial_builder.h"

namespace Zenthar {
namespace {

/// The node the hero starts on; null when the board names none of its nodes.
Locate* StartNode(const MapControl& map, int id) {
    // Empty slots are skipped and the first matching id wins. The map keeps ownership of the
    // returned node.
    for (const auto& node : map.arrayLocate_)
        if (node && node->Id == id) return node.get();
    return nullptr;
}

}  // namespace

platform::GameObject* BuildBoard(const BoardData& board, int level, platform::Transform& parent) {
    auto* root = platform::GameObject::Create("Map" + std::to_string(level), &parent);
    auto* info = root->AddComponent<LevelInfor>();
    info->typeMap = board.typeMap;
    MapControl* map = BuildMapGraph(board, root->transform());
    auto* enemies = root->AddComponent<EnemyManager>();
    info->Player =
        BuildHero(board, {*map, *enemies}, StartNode(*map, board.hero.node), root->transform());
    BuildEncounters(board, *map, root->transform());
    BuildTutorialHand(board, root->transform());
    auto* start = platform::GameObject::Create("pos", &root->transform());
    start->transform().SetLocalPosition(board.hero.pos);
    info->pos = start;
    return root;
}

}  // namespace Zenthar
