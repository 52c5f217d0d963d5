#include "services/service_facade.h"

#include "platform/core/game_object.h"
#include "services/cloud_analytics.h"
#include "services/tesk_ads.h"
#include "services/tesk_interface.h"
#include "services/tesk_keep_objects.h"

namespace Zenthar {

void CreateServiceFacade() {
    if (Tesk_Interface::current) return;
    platform::GameObject* object = platform::GameObject::Create("Tesk_Interface");
    // Registered at once: inside a scene build, Awake waits until the whole scene stands, and a
    // second call before then must find this one.
    Tesk_Interface::current = object->AddComponent<Tesk_Interface>();
    object->AddComponent<Tesk_Ads>();
    object->AddComponent<Cloud_Analytics>();
    object->AddComponent<Tesk_KeepObjects>();
}

}  // namespace Zenthar
