/*
 * Wraps the base panel's show and hide with switching the play screen's buttons off and on.
 */
#include "menus/panel_tutorial.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace Zenthar {

void PanelTutorial::Show() {
    SetButtonsActive(false);
    if (tapToContinue) tapToContinue->SetActive(WaitsForTap());
    PanelBase::Show();
}

void PanelTutorial::Hide() {
    SetButtonsActive(true);
    PanelBase::Hide();
}

void PanelTutorial::SetButtonsActive(bool active) const {
    for (const platform::Button* button : {btnBackHome.get(), btnHint.get(), btnReplay.get()})
        if (button) button->gameObject().SetActive(active);
}

bool PanelTutorial::WaitsForTap() const {
    const auto* group = GetComponent<platform::CanvasGroup>();
    // Without a canvas group the panel counts as waiting for a tap; with one, its blocksRaycasts
    // flag decides.
    return !group || group->blocksRaycasts;
}

}  // namespace Zenthar
