/*
 * Registers the popup as the shared instance on waking, if none is registered.
 */
#include "menus/popup_no_network.h"

#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<PopupNoNetwork> PopupNoNetwork::instance;

void PopupNoNetwork::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

}  // namespace Zenthar
