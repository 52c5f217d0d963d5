#include "encounters/encounter_registry.h"

#include <vector>

#include "encounters/abo_builder.h"
#include "encounters/ally_builder.h"
#include "encounters/boss_builder.h"
#include "encounters/botamo_builder.h"
#include "encounters/buyon_builder.h"
#include "encounters/obake_builder.h"

namespace Zenthar {

std::span<const EncounterKind> EncounterRegistry() {
    // Abo and Obake enemies are the common enemies whose last defeat wins a KillAllEnemy level;
    // the brawler counts for no mission; the boss's defeat wins a KillBoss level, the giant's a
    // KillBuyon level; the allies, which take power from the boss, count for none.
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
        {"Boss",
         [](platform::JsonFields& f) { ReadBossValues(f); },
         {MissionType::KillBoss},
         BuildBoss},
        {"Buyon",
         [](platform::JsonFields& f) { ReadBuyonValues(f); },
         {MissionType::KillBuyon},
         BuildBuyon},
        {"Monkey", [](platform::JsonFields&) {}, {}, BuildMonkey},
        {"Statue", [](platform::JsonFields&) {}, {}, BuildStatue},
    };
    return kinds;
}

}  // namespace Zenthar
