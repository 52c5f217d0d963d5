/*
 * Supplies the advert-update record's event name and writes its session and status after
 * clientTime.
 */
#include "telemetry/cs_update_ad_log.h"

#include <nlohmann/json.hpp>

#include "telemetry/core_events.h"

namespace VeloNetWork {

std::string CSUpdateAdLog::GetEvent() const {
    return CoreEvents::CS_UPDATE_AD_LOG;
}

void CSUpdateAdLog::WriteFields(nlohmann::ordered_json& body) const {
    body["sessionId"] = sessionId;
    body["status"] = status;
}

}  // namespace VeloNetWork
