#include "menus/panel_home_ui.h"

#include "platform/instance.h"

namespace Zenthar {

platform::Ref<PanelHomeUI> PanelHomeUI::instance;

void PanelHomeUI::Awake() { platform::RegisterWhenEmpty(instance, this); }

}  // namespace Zenthar
