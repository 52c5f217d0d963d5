#include "encounters/encounter_registry.h"

#include <vector>

#include "encounters/abo_builder.h"
#include "encounters/botamo_builder.h"
#include "encounters/obake_builder.h"

namespace Zenthar {

std::span<const EncounterKind> EncounterRegistry() {
    // Abo and Obake enemies are the common enemies whose last defeat wins a KillAllEnemy level;
    // the brawler counts for no mission.
    static const std::vector<EncounterKind> kinds{
        {"Abo",
         [](platform::JsonFields& f) { ReadAboValues(f); },
         {MissionType::KillAllEnemy},
         BuildAbo},
        {"Obake",
         [](platform::JsonFields& f) { ReadObakeValues(f); },
         {MissionType::KillAllEnemy},
         BuildObake},
        {"Botamo", [](platform::JsonFields& f) { ReadBotamoValues(f); }, {}, BuildBotamo},
    };
    return kinds;
}

}  // namespace Zenthar
