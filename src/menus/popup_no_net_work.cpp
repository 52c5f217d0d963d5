/*
 * Pops the notice in and sets a timer for its exit, which hides the popup and then the panel above
 * it.
 */
#include "menus/popup_no_net_work.h"

#include "menus/panel_no_net_work.h"
#include "menus/popup_motion.h"
#include "platform/core/game_object.h"

namespace Zenthar {

void PopupNoNetWork::Show() {
    PanelBase::Show();
    PopupMotion::Pop(transform());
    Invoke("On_Click_Exit", kShowSeconds, [this] { On_Click_Exit(); });
}

void PopupNoNetWork::On_Click_Exit() {
    // Without a no-network panel above it the exit does nothing, and the popup stays shown.
    if (!gameObject().GetComponentInParent<PanelNoNetWork>()) return;
    PopupMotion::Shrink(transform());
    Hide();
}

void PopupNoNetWork::Hide() {
    PanelBase::Hide();
    if (PanelNoNetWork* panel = gameObject().GetComponentInParent<PanelNoNetWork>()) panel->Hide();
}

}  // namespace Zenthar
