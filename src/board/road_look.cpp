/*
 * Chooses the grass look by the loaded level's map type and swaps pictures pair by pair; with no
 * level info the board keeps its plain look.
 */
#include "board/road_look.h"

#include <algorithm>

#include "board/level_infor.h"

namespace Zenthar {

bool IsGrassBoard() {
    const LevelInfor* info = LevelInfor::instance.get();
    return info && (info->typeMap == TypeMap::CapSule || info->typeMap == TypeMap::KameHouse);
}

void ApplyGrassLook(const std::vector<platform::Ref<platform::SpriteRenderer>>& road,
                    const std::vector<std::shared_ptr<const platform::Sprite>>& sprite) {
    // With 3 renderers and 2 pictures, the third renderer keeps its own.
    const size_t count = std::min(road.size(), sprite.size());
    for (size_t i = 0; i < count; ++i)
        if (road[i]) road[i]->sprite = sprite[i];
}

}  // namespace Zenthar
