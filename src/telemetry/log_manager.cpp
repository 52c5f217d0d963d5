#include "telemetry/log_manager.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "progress/levels.h"
#include "telemetry/cs_ad_log.h"
#include "telemetry/cs_level_log.h"
#include "telemetry/cs_resource_log.h"
#include "telemetry/net_manager.h"

namespace VeloNetWork {
namespace {

/// Lower case by Unicode's rules without a language's special cases, so the wire does not
/// depend on the device's language (no dotless i on a Turkish device).
std::string LowerCase(std::string_view text) {
    std::string lowered;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lowered);
    return lowered;
}

/// Copies the device fields that NetManager holds now.
template <class Record>
void FillDevice(Record& record) {
    const NetManager& net = NetManager::Instance();
    record.country = net.country;
    record.version = net.version;
    record.platform = net.platform;
}

}  // namespace

void LogManager::LogLevel(int level, Zenthar::LevelDifficulty difficulty, int duration,
                          PassLevelStatus status, const std::string& where) {
    CSLevelLog record;
    record.level = level;
    record.difficulty = LowerCase(platform::NameOf(difficulty));
    record.duration = duration;
    record.status = LowerCase(platform::NameOf(status));
    record.where = where;
    FillDevice(record);
    record.Send(false);
}

void LogManager::LogResource(FlowType flowType, const std::string& itemType,
                             const std::string& currency, int amount, int level) {
    CSResourceLog record;
    record.flowType = platform::NameOf(flowType);
    record.itemType = LowerCase(itemType);
    record.currency = currency;
    record.amount = amount;
    record.level = level;
    FillDevice(record);
    record.Send(false);
}

void LogManager::LogAds(AdsType type, const std::string& adWhere, int level) {
    CSAdLog record;
    record.type = platform::NameOf(type);
    record.adWhere = adWhere;
    record.level = level;
    FillDevice(record);
    record.Send(false);
}

}  // namespace VeloNetWork
