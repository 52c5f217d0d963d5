#include "services/tesk_keep_objects.h"

#include "platform/game_object.h"

namespace Zenthar {

void Tesk_KeepObjects::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
}

}  // namespace Zenthar
