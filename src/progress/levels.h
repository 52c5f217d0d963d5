#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "progress/resource_asset.h"

namespace Zenthar {

/// What wins a level.
enum class MissionType : uint8_t { RecusePrincess, KillBuyon, KillBoss, KillAllEnemy };

/// Whether a level counts as played: won or skipped.
enum class LevelState : uint8_t { Played, NotPlay };

/// `Win` from the moment the mission is fulfilled until the win screen opens; `Lost` and `Setup`
/// exist but are never set.
enum class GameState : uint8_t { Playing, Win, Lost, Setup };

/// The scenery family of a level.
enum class TypeMap : int32_t { Tower, VoDai, CapSule, KameHouse, XenBoHung };

/// How hard a level is; sent with level telemetry.
enum class LevelDifficulty : int32_t { Easy, Normal, Hard, Hell, God };

/// One level of the catalogue. The defaults are those of a field the catalogue file leaves out.
struct LevelConfig {
    /// Identifier in the file; the game logic never reads it.
    int32_t Id = 0;
    /// The level's mission.
    Zenthar::MissionType MissionType = Zenthar::MissionType::RecusePrincess;
    /// Run-time flag: `Played` once the level has been won or skipped.
    Zenthar::LevelState LevelState = Zenthar::LevelState::NotPlay;
    /// Run-time flag: `Win` while a fulfilled mission waits for the win screen.
    Zenthar::GameState GameState = Zenthar::GameState::Playing;
    /// Scenery family; the game logic never reads it (the board's own `typeMap` is shown).
    Zenthar::TypeMap TypeMap = Zenthar::TypeMap::VoDai;
    /// Coins paid the first time the level is won.
    int32_t CoinGift = 0;
    /// Diamonds for the level; nothing pays them.
    int32_t GemGift = 0;
    /// Difficulty, sent with level telemetry.
    LevelDifficulty levelDifficulty = LevelDifficulty::Normal;

    /// Rebuilds both run-time flags of every level from the player's unlocked level.
    static void _LevelConfig();
};

/// The level catalogue, loaded once from "Data/Levels" and shared for the whole process.
/// Every operation takes the index of a level: its number minus one, within 0 … Count − 1.
/// The run-time flags change only in memory and are never stored.
class Levels {
public:
    /// Every level in order; the record of level N sits at index N − 1.
    std::vector<LevelConfig> configs;
    /// Whether LevelConfig::_LevelConfig has built the run-time flags since the catalogue loaded.
    bool flagsBuilt = false;

    /// The shared catalogue's loader, with path "Data/Levels".
    static ResourceAsset<Levels>& asset();
    /// The catalogue of a resource path; throws platform::ExitError (bad input) when the file
    /// is missing or malformed.
    static std::unique_ptr<Levels> Load(const std::string& path);
    /// The catalogue in `text`; `fileName` names the file in errors.
    static std::unique_ptr<Levels> Parse(const std::string& text, const std::string& fileName);

    static int32_t Count();
    /// Whether the run-time flags follow the player's unlocked level yet (see `flagsBuilt`).
    static bool FlagsBuilt();
    static MissionType GetMissionLevel(int32_t index);
    static LevelState GetLevelState(int32_t index);
    static GameState GetGameState(int32_t index);
    static int32_t GetRewardCoin(int32_t index);
    static int32_t GetRewardGem(int32_t index);
    static LevelDifficulty GetLevelDifficulty(int32_t index);
    static void SetGameState(int32_t index, GameState gameState);
    static void SetLevelState(int32_t index, LevelState levelState);

private:
    static LevelConfig& GetConfig(int32_t index);
};

}  // namespace Zenthar

namespace platform {

template <>
struct EnumNames<Zenthar::MissionType> {
    static constexpr const char* typeName = "MissionType";
    static constexpr std::array names{"RecusePrincess", "KillBuyon", "KillBoss", "KillAllEnemy"};
};

template <>
struct EnumNames<Zenthar::LevelState> {
    static constexpr const char* typeName = "LevelState";
    static constexpr std::array names{"Played", "NotPlay"};
};

template <>
struct EnumNames<Zenthar::GameState> {
    static constexpr const char* typeName = "GameState";
    static constexpr std::array names{"Playing", "Win", "Lost", "Setup"};
};

template <>
struct EnumNames<Zenthar::TypeMap> {
    static constexpr const char* typeName = "TypeMap";
    static constexpr std::array names{"Tower", "VoDai", "CapSule", "KameHouse", "XenBoHung"};
};

template <>
struct EnumNames<Zenthar::LevelDifficulty> {
    static constexpr const char* typeName = "LevelDifficulty";
    static constexpr std::array names{"Easy", "Normal", "Hard", "Hell", "God"};
};

}  // namespace platform
