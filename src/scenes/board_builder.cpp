#include "scenes/board_builder.h"

#include <string>

#include "board/player_properties.h"
#include "flow/level_infor.h"
#include "platform/game_object.h"
#include "scenes/hero_builder.h"
#include "scenes/map_graph_builder.h"

namespace Zenthar {

platform::GameObject* BuildBoard(const BoardData& board, int level, platform::Transform& parent) {
    auto* root = platform::GameObject::Create("Map" + std::to_string(level), &parent);
    auto* info = root->AddComponent<LevelInfor>();
    info->typeMap = board.typeMap;
    BuildMapGraph(board, root->transform());
    info->Player = BuildHero(board, root->transform());
    auto* start = platform::GameObject::Create("pos", &root->transform());
    start->transform().SetLocalPosition(board.hero.pos);
    info->pos = start;
    return root;
}

}  // namespace Zenthar
