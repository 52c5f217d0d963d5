/*
 * Marks its whole game object, sibling components included, to survive scene changes.
 */
#include "services/tesk_keep_objects.h"

#include "platform/core/game_object.h"

namespace Zenthar {

void Tesk_KeepObjects::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
}

}  // namespace Zenthar
