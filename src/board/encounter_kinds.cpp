#include "board/encounter_kinds.h"

namespace Zenthar {
namespace {

constexpr int kMaxDisciples = 3;

}  // namespace

AboValues ReadAboValues(platform::JsonFields& fields) {
    AboValues values;
    values.power = fields.Int("power");
    values.disciples = fields.OptionalInt("disciples").value_or(0);
    if (values.disciples < 0 || values.disciples > kMaxDisciples)
        fields.Fail("disciples", "must be 0 to " + std::to_string(kMaxDisciples));
    return values;
}

void CheckEncounterValues(const std::string& kind, platform::JsonFields& fields) {
    if (kind == "Abo")
        ReadAboValues(fields);
    else
        fields.Fail("kind", "\"" + kind + "\" is no encounter kind (Abo)");
    fields.RejectUnknown();
}

}  // namespace Zenthar
