#pragma once
#include <string>

#include "telemetry/cs_message.h"

namespace VeloNetWork {

/// The announcement of a device, sent once per start.
class CSNotifyUser : public CSMessage {
public:
    std::string request_id;  ///< send-time epoch milliseconds, then the device identifier
    std::string player_id;
    std::string player_name;
    std::string version;
    std::string platform;
    std::string country;
    std::string timezone;  ///< the standard-time name of the device's time zone

    /// The announcement has no event name: throws std::logic_error.
    std::string GetEvent() const override;
    std::string_view TypeName() const override { return "CSNotifyUser"; }

protected:
    void WriteFields(nlohmann::ordered_json& body) const override;
};

}  // namespace VeloNetWork
