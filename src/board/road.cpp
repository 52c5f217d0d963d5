/*
 * Swaps in the grass pictures once, at start, by the level info present then.
 */
#include "board/road.h"

#include "board/road_look.h"

namespace Zenthar {

void Road::Start() {
    if (IsGrassBoard()) ApplyGrassLook(road, sprite);
}

}  // namespace Zenthar
