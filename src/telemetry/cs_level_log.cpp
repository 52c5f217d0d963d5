/*
 * Supplies the level record's event name and its eight body fields.
 */
#include "telemetry/cs_level_log.h"

#include <nlohmann/json.hpp>

#include "telemetry/core_events.h"

namespace VeloNetWork {

std::string CSLevelLog::GetEvent() const {
    return CoreEvents::CS_LEVEL_LOG;
}

void CSLevelLog::WriteFields(nlohmann::ordered_json& body) const {
    // ordered_json keeps insertion order, so moving a line here moves the field in the body.
    body["level"] = level;
    body["difficulty"] = difficulty;
    body["duration"] = duration;
    body["status"] = status;
    body["where"] = where;
    body["country"] = country;
    body["version"] = version;
    body["platform"] = platform;
}

}  // namespace VeloNetWork
