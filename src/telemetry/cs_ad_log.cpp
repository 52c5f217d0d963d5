/*
 * Supplies the advert record's event name and the ten fields that CSMessage::ToJson places after
 * clientTime.
 */
#include "telemetry/cs_ad_log.h"

#include <nlohmann/json.hpp>

#include "telemetry/core_events.h"

namespace VeloNetWork {

std::string CSAdLog::GetEvent() const {
    return CoreEvents::CS_AD_LOG;
}

void CSAdLog::WriteFields(nlohmann::ordered_json& body) const {
    // LogManager::LogAds leaves sessionId, adId, adSource and adName at their empty defaults.
    body["sessionId"] = sessionId;
    body["type"] = type;
    body["adId"] = adId;
    body["adSource"] = adSource;
    body["adName"] = adName;
    body["adWhere"] = adWhere;
    body["level"] = level;
    body["country"] = country;
    body["version"] = version;
    body["platform"] = platform;
}

}  // namespace VeloNetWork
