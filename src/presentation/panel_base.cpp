/*
 * Shows and hides a panel by switching its object on and off, and guards a popup against stray
 * taps as it opens.
 */
#include "presentation/panel_base.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Zenthar {

void PanelBase::Show() {
    isShow = true;
    gameObject().SetActive(true);
    if (IsPopup()) HoldTaps(gameObject());
}

void PanelBase::Hide() {
    isShow = false;
    gameObject().SetActive(false);
}

void PanelBase::HoldTaps(platform::GameObject& branch) {
    auto* group = branch.GetComponent<platform::CanvasGroup>();
    // Added on first need, so a branch built without a group is guarded too and later calls reuse
    // it.
    if (!group) group = branch.AddComponent<platform::CanvasGroup>();
    group->HoldTaps(kOpenTapGuardSeconds);
}

}  // namespace Zenthar
