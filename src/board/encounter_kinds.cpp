#include "board/encounter_kinds.h"

namespace Zenthar {
namespace {

constexpr int kMaxCompanions = 3;

/// An optional count of figures standing with an encounter, 0 to 3.
int Companions(platform::JsonFields& fields, const std::string& key) {
    const int count = fields.OptionalInt(key).value_or(0);
    if (count < 0 || count > kMaxCompanions)
        fields.Fail(key, "must be 0 to " + std::to_string(kMaxCompanions));
    return count;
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
    if (kind == "Abo")
        ReadAboValues(fields);
    else if (kind == "Obake")
        ReadObakeValues(fields);
    else if (kind == "Botamo")
        ReadBotamoValues(fields);
    else
        fields.Fail("kind", "\"" + kind + "\" is no encounter kind (Abo, Obake, Botamo)");
    fields.RejectUnknown();
}

}  // namespace Zenthar
