/*
 * Populates the board with its encounters: one EnemyManager goes on the root, then each encounter
 * record is matched to its map node by id and passed to the builder for its kind.
 */
#include "scenes/encounter_builder.h"

#include "board/locate.h"
#include "board/map_control.h"
#include "encounters/enemy_manager.h"
#include "platform/core/game_object.h"
#include "scenes/abo_builder.h"
#include "scenes/botamo_builder.h"
#include "scenes/obake_builder.h"

namespace Zenthar {

void BuildEncounters(const BoardData& board, const MapControl& map, platform::Transform& root) {
    root.gameObject().AddComponent<EnemyManager>();
    for (const EncounterData& encounter : board.encounters) {
        // Empty slots in the array are skipped; were an id to repeat, the last match would win.
        const Locate* node = nullptr;
        for (const auto& locate : map.arrayLocate_)
            if (locate && locate->Id == encounter.node) node = locate.get();
        // The board was checked when it loaded: the node and the kind are known.
        if (encounter.kind == "Abo") BuildAbo(encounter, *node, root);
        if (encounter.kind == "Obake") BuildObake(encounter, *node, root);
        if (encounter.kind == "Botamo") BuildBotamo(encounter, *node, root);
    }
}

}  // namespace Zenthar
