/*
 * Opens the base panel first and then its popup, while Hide_() only sends the popup its exit click
 * and leaves the panel alone.
 */
#include "menus/panel_no_net_work.h"

#include "menus/popup_no_net_work.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<PanelNoNetWork> PanelNoNetWork::instance;

void PanelNoNetWork::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelNoNetWork::Show() {
    PanelBase::Show();
    if (popupNoNetWork) popupNoNetWork->Show();
}

void PanelNoNetWork::Hide_() {
    if (popupNoNetWork) popupNoNetWork->On_Click_Exit();
}

}  // namespace Zenthar
