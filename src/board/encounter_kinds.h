#pragma once
#include <string>
#include <vector>

#include "platform/io/json_fields.h"
#include "progress/levels.h"

namespace platform {
class Transform;
}

namespace Zenthar {

struct BoardData;
struct EncounterData;
class Locate;

/// The largest size of a power a board may give the hero or an encounter: the sum of two such
/// powers still fits in an int32, and the fights hold every sum at its limits.
inline constexpr int kMaxPower = 1'000'000'000;

/// The field "power", from -kMaxPower to kMaxPower; any other value is refused naming the field.
int ReadPower(platform::JsonFields& fields);

/// The values of an "Abo" encounter: a common enemy and the disciples that stand with it.
struct AboValues {
    /// Its power; a negative one still counts by its absolute value in the fight.
    int power = 0;
    /// How many disciples stand beside it, 0 to 3.
    int disciples = 0;
};

/// Reads an "Abo" encounter's own fields (`kind` and `node` are the board's).
AboValues ReadAboValues(platform::JsonFields& fields);

/// The values of an "Obake" encounter: a ghost and the ghosts of its group.
struct ObakeValues {
    int power = 0;
    /// How many more ghosts float with it, 0 to 3.
    int ghosts = 0;
};

ObakeValues ReadObakeValues(platform::JsonFields& fields);

/// The values of a "Botamo" encounter: the brawler's power.
struct BotamoValues {
    int power = 0;
};

BotamoValues ReadBotamoValues(platform::JsonFields& fields);

/// The values of a "Boss" encounter: the boss's power, which the hero pays to beat it.
struct BossValues {
    int power = 0;
};

BossValues ReadBossValues(platform::JsonFields& fields);

/// The values of a "Buyon" encounter: the giant's power, which the hero pays to beat it.
struct BuyonValues {
    int power = 0;
};

BuyonValues ReadBuyonValues(platform::JsonFields& fields);

/// A kind boards may place: everything the game knows of it, so that a new kind is one row.
/// The rows are the table of `EncounterRegistry`, beside the kinds' own components.
struct EncounterKind {
    /// Reads the kind's own values, throwing BadInput naming the field of a wrong one.
    using Reader = void (*)(platform::JsonFields& fields);
    /// Builds the encounter's live objects on its node under the board's root.
    using Builder = void (*)(const EncounterData& encounter, const Locate& node,
                             platform::Transform& root);

    /// Its name in the board file, such as "Abo".
    std::string name;
    Reader read;
    /// The missions it completes, beaten or rescued; empty for a kind that counts for none.
    std::vector<MissionType> completes;
    Builder build;
};

/// The kind named `name` in the registry, or nullptr.
const EncounterKind* FindEncounterKind(const std::string& name);

/// Checks the fields of an encounter of `kind`: the kind must be one the game builds, and its
/// values those the kind reads, nothing else. Throws BadInput naming the field.
void CheckEncounterValues(const std::string& kind, platform::JsonFields& fields);

/// Whether an encounter of `kind` can complete `mission`: beaten or rescued, it is what that
/// mission waits for. False for a kind the game does not build.
bool CanCompleteMission(const std::string& kind, MissionType mission);

/// Whether some encounter of `board` can complete `mission`: a level without one could never
/// be won.
bool MissionPossible(const BoardData& board, MissionType mission);

}  // namespace Zenthar
