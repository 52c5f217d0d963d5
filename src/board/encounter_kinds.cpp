#include "board/encounter_kinds.h"

#include <algorithm>
#include <vector>

namespace Zenthar {
namespace {

constexpr int kMaxCompanions = 3;

/// A kind boards may place: its name in the board file, the reader of its values, and the
/// missions it can complete.
struct EncounterKind {
    std::string name;
    void (*checkValues)(platform::JsonFields& fields);
    std::vector<MissionType> completes;
};

/// An optional count of figures standing with an encounter, 0 to 3.
int Companions(platform::JsonFields& fields, const std::string& key) {
    const int count = fields.OptionalInt(key).value_or(0);
    if (count < 0 || count > kMaxCompanions)
        fields.Fail(key, "must be 0 to " + std::to_string(kMaxCompanions));
    return count;
}

/// Every kind, in the order error messages list them. Abo and Obake enemies are the common
/// enemies whose last defeat wins a KillAllEnemy level; the brawler counts for no mission.
const std::vector<EncounterKind>& Kinds() {
    static const std::vector<EncounterKind> kinds{
        {"Abo", [](platform::JsonFields& f) { ReadAboValues(f); }, {MissionType::KillAllEnemy}},
        {"Obake", [](platform::JsonFields& f) { ReadObakeValues(f); }, {MissionType::KillAllEnemy}},
        {"Botamo", [](platform::JsonFields& f) { ReadBotamoValues(f); }, {}},
    };
    return kinds;
}

const EncounterKind* FindKind(const std::string& name) {
    const auto& kinds = Kinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [&](const EncounterKind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

std::string KindNames() {
    std::string names;
    for (const EncounterKind& kind : Kinds()) names += (names.empty() ? "" : ", ") + kind.name;
    return names;
}

}  // namespace

AboValues ReadAboValues(platform::JsonFields& fields) {
    AboValues values;
    values.power = fields.Int("power");
    values.disciples = Companions(fields, "disciples");
    return values;
}

ObakeValues ReadObakeValues(platform::JsonFields& fields) {
    ObakeValues values;
    values.power = fields.Int("power");
    values.ghosts = Companions(fields, "ghosts");
    return values;
}

BotamoValues ReadBotamoValues(platform::JsonFields& fields) {
    return {fields.Int("power")};
}

void CheckEncounterValues(const std::string& kind, platform::JsonFields& fields) {
    const EncounterKind* known = FindKind(kind);
    if (!known) fields.Fail("kind", "\"" + kind + "\" is no encounter kind (" + KindNames() + ")");
    known->checkValues(fields);
    fields.RejectUnknown();
}

bool CanCompleteMission(const std::string& kind, MissionType mission) {
    const EncounterKind* known = FindKind(kind);
    return known && std::find(known->completes.begin(), known->completes.end(), mission) !=
                        known->completes.end();
}

}  // namespace Zenthar
