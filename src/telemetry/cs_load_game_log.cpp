/*
 * Names the load-time record's event and adds its two fields after clientTime when
 * CSMessage::ToJson builds the body.
 */
#include "telemetry/cs_load_game_log.h"

#include <nlohmann/json.hpp>

#include "telemetry/core_events.h"

namespace VeloNetWork {

std::string CSLoadGameLog::GetEvent() const {
    return CoreEvents::CS_LOAD_GAME_LOG;
}

void CSLoadGameLog::WriteFields(nlohmann::ordered_json& body) const {
    body["timeLoadGame"] = timeLoadGame;
    body["level"] = level;
}

}  // namespace VeloNetWork
