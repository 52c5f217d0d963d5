#include "scenes/scene_services.h"

#include "platform/game_object.h"
#include "services/remote_config.h"
#include "services/service_facade.h"
#include "sound/sound_service_builder.h"

namespace Zenthar {

void CreateSceneServices() {
    CreateSoundMusicManager();
    CreateServiceFacade();
}

void CreateRemoteConfig() { platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>(); }

}  // namespace Zenthar
