#include "encounters/encounter_builder.h"

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "board/map_control.h"
#include "platform/core/game_object.h"

namespace Zenthar {

void BuildEncounters(const BoardData& board, const MapControl& map, platform::Transform& root) {
    for (const EncounterData& encounter : board.encounters) {
        const Locate* node = nullptr;
        for (const auto& locate : map.arrayLocate_)
            if (locate && locate->Id == encounter.node) node = locate.get();
        // The board was checked when it loaded: the node and the kind are known.
        FindEncounterKind(encounter.kind)->build(encounter, *node, root);
    }
}

}  // namespace Zenthar
