/*
 * Closes the notice and shows the home panel from Hide itself, so callers need no separate step.
 */
#include "menus/panel_comming_soon.h"

#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<PanelCommingSoon> PanelCommingSoon::instance;

void PanelCommingSoon::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelCommingSoon::Hide() {
    PanelBase::Hide();
    if (PanelBase* home = panelHome.get()) home->Show();
}

}  // namespace Zenthar
