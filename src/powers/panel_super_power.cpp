/*
 * Gives the static reference to the super-power panel its single definition.
 */
#include "powers/panel_super_power.h"

namespace Zenthar {

platform::Ref<PanelSuperPower> PanelSuperPower::instance;

}  // namespace Zenthar
