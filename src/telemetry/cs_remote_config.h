#pragma once
#include <string>

#include "telemetry/i_message.h"
#include "telemetry/remote_config_data.h"

namespace VeloNetWork {

/// Takes a remote-configuration answer and makes it the game's configuration.
class CSRemoteConfig : public IMessage {
public:
    /// The answer last read by OnData.
    Zenthar::RemoteConfigData remoteConfigData;

    /// The answer has no event name: throws std::logic_error.
    std::string GetEvent() const override;
    /// Reads `json` into `remoteConfigData` and stores it as the current configuration. Text
    /// that is not a JSON object changes nothing and answers false.
    bool OnData(const std::string& json);
};

}  // namespace VeloNetWork
