/*
 * Creates the service objects that scenes share, and separately the remote configuration and the
 * back key, which a scene gets only by asking for them.
 */
#include "scenes/scene_services.h"

#include "localization/localization_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/back_key.h"
#include "services/remote_config.h"
#include "services/service_facade.h"
#include "services/tesk_push_more_games_builder.h"
#include "sound/sound_service_builder.h"
#include "telemetry/net_monobehavior.h"

namespace Zenthar {

void CreateSceneServices() {
    // First, so that every label of the scene finds its table when it is enabled.
    platform::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
    CreateSoundMusicManager();
    CreateServiceFacade();
    platform::GameObject::Create("NetMonobehavior")->AddComponent<VeloNetWork::NetMonobehavior>();
    CreateTeskPushMoreGames();
}

// Not part of CreateSceneServices, so each scene that needs it calls this as well.
void CreateRemoteConfig() {
    platform::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
}

// Returns the component so that the caller can set `whenNothingOpen`, as BuildQuitDialog does.
platform::BackKey& CreateBackKey() {
    return *platform::GameObject::Create("BackKey")->AddComponent<platform::BackKey>();
}

}  // namespace Zenthar
