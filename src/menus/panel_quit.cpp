/*
 * Pops the quit question in, and on Stay shrinks the popup to zero scale before hiding the panel;
 * Quit ends the application directly.
 */
#include "menus/panel_quit.h"

#include "menus/popup_motion.h"
#include "platform/os/application.h"
#include "platform/ui/rect_transform.h"

namespace Zenthar {

void PanelQuit::Show() {
    PanelBase::Show();
    if (popup) PopupMotion::Pop(popup->transform());
}

void PanelQuit::OnClick_Quit() {
    platform::Application::Quit();
}

void PanelQuit::OnClick_Stay() {
    if (popup) popup->transform().SetLocalScale({0, 0, 0});
    Hide();
}

}  // namespace Zenthar
