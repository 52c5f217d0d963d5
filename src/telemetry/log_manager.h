#pragma once
#include <string>

#include "telemetry/telemetry_enums.h"

namespace Zenthar {
enum class LevelDifficulty : int32_t;
}

namespace VeloNetWork {

/// How the game reports play: each call builds one record with the device fields of NetManager
/// and posts it to the telemetry endpoint without waiting. Nothing it does reaches the game.
class LogManager {
public:
    /// A level played to its end; difficulty and status go in lower case.
    static void LogLevel(int level, Zenthar::LevelDifficulty difficulty, int duration,
                         PassLevelStatus status, const std::string& where);
    /// A coin flow; `itemType` goes in lower case, the rest as given.
    static void LogResource(FlowType flowType, const std::string& itemType,
                            const std::string& currency, int amount, int level);
    /// A rewarded advert asked for; the kind goes by its declared name.
    static void LogAds(AdsType type, const std::string& adWhere, int level);
};

}  // namespace VeloNetWork
