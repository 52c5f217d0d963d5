/*
 * Parses a configuration answer, keeps it in the message and publishes it through
 * RemoteConfigManager.
 */
#include "telemetry/cs_remote_config.h"

#include <stdexcept>

namespace VeloNetWork {

std::string CSRemoteConfig::GetEvent() const {
    throw std::logic_error("CSRemoteConfig has no event name");
}

bool CSRemoteConfig::OnData(const std::string& json) {
    auto parsed = Zenthar::RemoteConfigData::Parse(json);
    if (!parsed) return false;
    remoteConfigData = std::move(*parsed);
    // Passes the member, because *parsed has already been moved from.
    Zenthar::RemoteConfigManager::SetConfig(remoteConfigData);
    return true;
}

}  // namespace VeloNetWork
