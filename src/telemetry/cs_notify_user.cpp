/*
 * Writes the announcement's seven body fields and has no event name to give.
 */
#include "telemetry/cs_notify_user.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace VeloNetWork {

std::string CSNotifyUser::GetEvent() const {
    // Code that handles messages through IMessage must not ask this one for its event.
    throw std::logic_error("CSNotifyUser has no event name");
}

void CSNotifyUser::WriteFields(nlohmann::ordered_json& body) const {
    body["request_id"] = request_id;
    body["player_id"] = player_id;
    body["player_name"] = player_name;
    body["version"] = version;
    body["platform"] = platform;
    body["country"] = country;
    body["timezone"] = timezone;
}

}  // namespace VeloNetWork
