/*
 * Loads the level catalogue from JSON and answers questions about a level by its index. Each
 * accessor goes through the shared asset, whose first use runs Load and then Parse. The setters
 * change the same records the getters read, so a new state is visible at once to all callers and
 * is lost when the catalogue is loaded again.
 */
#include "progress/levels.h"

#include "platform/io/json_fields.h"
#include "platform/io/resources.h"

namespace Zenthar {
namespace {

/// Level `index` of the file; absent fields keep the defaults of LevelConfig, except `Id`,
/// which defaults to the level number.
LevelConfig ReadConfig(const platform::JsonValue& value, int32_t index) {
    auto fields = value.Object();
    LevelConfig config;
    config.Id = fields.OptionalInt("Id").value_or(index + 1);
    // MissionType and CoinGift have no fallback here, unlike the fields read through the optional
    // forms.
    config.MissionType = fields.Enum<MissionType>("MissionType");
    config.LevelState = fields.OptionalEnum<LevelState>("LevelState").value_or(config.LevelState);
    config.GameState = fields.OptionalEnum<GameState>("GameState").value_or(config.GameState);
    config.TypeMap = fields.OptionalEnum<TypeMap>("TypeMap").value_or(config.TypeMap);
    config.CoinGift = fields.Int("CoinGift");
    config.GemGift = fields.OptionalInt("GemGift").value_or(config.GemGift);
    config.levelDifficulty =
        fields.OptionalEnum<LevelDifficulty>("levelDifficulty").value_or(config.levelDifficulty);
    // Has to follow all the reads: a new field must be read above this call, or a file that
    // contains it is rejected.
    fields.RejectUnknown();
    return config;
}

}  // namespace

ResourceAsset<Levels>& Levels::asset() {
    // A function-local static is built on the first call, so it does not depend on the
    // initialisation order of other source files. Building it only stores the path; the file is
    // read by `Value`.
    static ResourceAsset<Levels> levels("Data/Levels");
    return levels;
}

std::unique_ptr<Levels> Levels::Load(const std::string& path) {
    return Parse(platform::Resources::ReadText(path, ".json"),
                 platform::Resources::DisplayName(path, ".json"));
}

std::unique_ptr<Levels> Levels::Parse(const std::string& text, const std::string& fileName) {
    const auto document = platform::ParseJson(text, fileName);
    platform::JsonFields fields(document, fileName, "");
    const auto configs = fields.Array("configs");
    // The game starts on level 1: a catalogue without it cannot run.
    if (configs.empty()) fields.Fail("configs", "expected at least one level");
    fields.RejectUnknown();
    // The catalogue is filled before it is handed over, so a bad record throws and no half-read
    // catalogue reaches the caller.
    auto levels = std::make_unique<Levels>();
    for (std::size_t i = 0; i < configs.size(); ++i)
        levels->configs.push_back(ReadConfig(configs[i], static_cast<int32_t>(i)));
    return levels;
}

int32_t Levels::Count() {
    return static_cast<int32_t>(asset().Value().configs.size());
}

bool Levels::FlagsBuilt() {
    // A fresh catalogue starts with this false, and its states are then those of the file or the
    // defaults until LevelConfig::_LevelConfig runs.
    return asset().Value().flagsBuilt;
}

MissionType Levels::GetMissionLevel(int32_t index) {
    return GetConfig(index).MissionType;
}

LevelState Levels::GetLevelState(int32_t index) {
    return GetConfig(index).LevelState;
}

GameState Levels::GetGameState(int32_t index) {
    return GetConfig(index).GameState;
}

int32_t Levels::GetRewardCoin(int32_t index) {
    return GetConfig(index).CoinGift;
}

int32_t Levels::GetRewardGem(int32_t index) {
    return GetConfig(index).GemGift;
}

LevelDifficulty Levels::GetLevelDifficulty(int32_t index) {
    return GetConfig(index).levelDifficulty;
}

void Levels::SetGameState(int32_t index, GameState gameState) {
    GetConfig(index).GameState = gameState;
}

void Levels::SetLevelState(int32_t index, LevelState levelState) {
    GetConfig(index).LevelState = levelState;
}

LevelConfig& Levels::GetConfig(int32_t index) {
    // `at` throws std::out_of_range for an index past the end. A negative index turns into a huge
    // unsigned value and throws as well. The reference points into the shared catalogue, so don't
    // keep it across a reload.
    return asset().Value().configs.at(static_cast<std::size_t>(index));
}

}  // namespace Zenthar
