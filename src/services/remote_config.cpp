#include "services/remote_config.h"

#include "telemetry/net_manager.h"

namespace Zenthar {

platform::Ref<RemoteConfig> RemoteConfig::instance;

void RemoteConfig::Awake() {
    instance = this;
    // Held by this component: once its scene is gone the handler is dropped, never called.
    VeloNetWork::NetManager::OnCallback.Add(*this, [this] { GetConfigs(); });
}

void RemoteConfig::GetConfigs() {
    data = RemoteConfigManager::Config().data;
}

}  // namespace Zenthar
