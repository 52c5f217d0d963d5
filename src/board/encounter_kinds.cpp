/*
 * Reads and checks the values of each encounter kind, and answers which missions a kind can
 * complete. Everything specific to a kind comes from its entry in EncounterRegistry, looked up by
 * name: its reader serves the board check, its list of missions the mission queries. The readers
 * share the same limits for power and companions.
 */
#include "board/encounter_kinds.h"

#include "board/board_data.h"
#include "encounters/encounter_registry.h"

#include <algorithm>

namespace Zenthar {
namespace {

constexpr int kMaxCompanions = 3;

/// An optional count of figures standing with an encounter, 0 to 3.
int Companions(platform::JsonFields& fields, const std::string& key) {
    // A missing count means none, so it passes the range check as 0.
    const int count = fields.OptionalInt(key).value_or(0);
    if (count < 0 || count > kMaxCompanions)
        fields.Fail(key, "must be 0 to " + std::to_string(kMaxCompanions));
    return count;
}

std::string KindNames() {
    std::string names;
    // The separator goes before every name but the first, giving a list like "A, B, C" for the
    // error message.
    for (const EncounterKind& kind : EncounterRegistry())
        names += (names.empty() ? "" : ", ") + kind.name;
    return names;
}

}  // namespace

int ReadPower(platform::JsonFields& fields) {
    const int power = fields.Int("power");
    // Both ends are allowed, and so are zero and negative powers.
    if (power < -kMaxPower || power > kMaxPower)
        fields.Fail("power",
                    "must be " + std::to_string(-kMaxPower) + " to " + std::to_string(kMaxPower));
    return power;
}

AboValues ReadAboValues(platform::JsonFields& fields) {
    AboValues values;
    values.power = ReadPower(fields);
    values.disciples = Companions(fields, "disciples");
    return values;
}

ObakeValues ReadObakeValues(platform::JsonFields& fields) {
    ObakeValues values;
    values.power = ReadPower(fields);
    values.ghosts = Companions(fields, "ghosts");
    return values;
}

BotamoValues ReadBotamoValues(platform::JsonFields& fields) {
    return {ReadPower(fields)};
}

BossValues ReadBossValues(platform::JsonFields& fields) {
    return {ReadPower(fields)};
}

BuyonValues ReadBuyonValues(platform::JsonFields& fields) {
    return {ReadPower(fields)};
}

const EncounterKind* FindEncounterKind(const std::string& name) {
    const auto kinds = EncounterRegistry();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const EncounterKind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

void CheckEncounterValues(const std::string& kind, platform::JsonFields& fields) {
    const EncounterKind* known = FindEncounterKind(kind);
    // Fail must not return here, since the next line dereferences known.
    if (!known) fields.Fail("kind", "\"" + kind + "\" is no encounter kind (" + KindNames() + ")");
    // The values read are dropped; the call is made for its checks and to mark the kind's fields
    // as read, so that RejectUnknown refuses only the ones left over.
    known->read(fields);
    fields.RejectUnknown();
}

bool CanCompleteMission(const std::string& kind, MissionType mission) {
    const EncounterKind* known = FindEncounterKind(kind);
    // An unknown kind completes nothing rather than being an error.
    return known && std::find(known->completes.begin(), known->completes.end(), mission) !=
                        known->completes.end();
}

bool MissionPossible(const BoardData& board, MissionType mission) {
    // One suitable encounter is enough, and a board without encounters gives false.
    return std::any_of(board.encounters.begin(), board.encounters.end(),
                       [&](const EncounterData& e) { return CanCompleteMission(e.kind, mission); });
}

}  // namespace Zenthar
