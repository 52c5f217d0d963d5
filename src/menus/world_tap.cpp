/*
 * Passes each click on the object to the listeners of onClick.
 */
#include "menus/world_tap.h"

namespace Zenthar {

void WorldTap::OnPointerClick(const platform::PointerEvent& /*event*/) {
    onClick.Invoke();
}

}  // namespace Zenthar
