#pragma once
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "telemetry/remote_config_data.h"

namespace Zenthar {

/// A scene's view of the remote configuration: the scene's own values until the first answer
/// of the launch arrives, that answer's values afterwards.
class RemoteConfig : public platform::Component {
public:
    /// The most recently created one.
    static platform::Ref<RemoteConfig> instance;

    /// The values as this component last received them; the scene sets the defaults.
    DataRemote data;

    void Awake() override;
    /// Takes the values of the current configuration.
    void GetConfigs();
};

}  // namespace Zenthar
