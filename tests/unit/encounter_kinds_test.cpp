#include "board/encounter_kinds.h"

#include <gtest/gtest.h>

namespace {

using namespace Zenthar;

struct MissionCase {
    const char* kind;
    MissionType mission;
    bool completes;
};

TEST(EncounterKinds, EachKindCompletesOnlyTheMissionsItIsBeatenFor) {
    const MissionCase cases[] = {
        {"Abo", MissionType::KillAllEnemy, true},     {"Obake", MissionType::KillAllEnemy, true},
        {"Abo", MissionType::KillBoss, false},        {"Obake", MissionType::RecusePrincess, false},
        {"Botamo", MissionType::KillAllEnemy, false}, {"Botamo", MissionType::KillBuyon, false},
        {"Dragon", MissionType::KillAllEnemy, false},
    };
    for (const MissionCase& c : cases)
        EXPECT_EQ(CanCompleteMission(c.kind, c.mission), c.completes)
            << c.kind << " " << platform::NameOf(c.mission);
}

}  // namespace
