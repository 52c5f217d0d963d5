/*
 * Supplies the resource record's event name and the nine fields that follow clientTime in the
 * body.
 */
#include "telemetry/cs_resource_log.h"

#include <nlohmann/json.hpp>

#include "telemetry/core_events.h"

namespace VeloNetWork {

std::string CSResourceLog::GetEvent() const {
    return CoreEvents::CS_RESOURCE_LOG;
}

void CSResourceLog::WriteFields(nlohmann::ordered_json& body) const {
    body["flowType"] = flowType;
    body["itemType"] = itemType;
    // LogManager::LogResource does not set itemId, so its records carry the empty default.
    body["itemId"] = itemId;
    body["currency"] = currency;
    body["amount"] = amount;
    body["level"] = level;
    body["country"] = country;
    body["version"] = version;
    body["platform"] = platform;
}

}  // namespace VeloNetWork
