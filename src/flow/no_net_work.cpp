/*
 * Lets a caller stop when the internet is out of reach; the answer stays true even when there is
 * no canvas or notice to show.
 */
#include "flow/no_net_work.h"

#include "flow/control_canvas.h"
#include "menus/panel_no_net_work.h"
#include "platform/os/device.h"

namespace Zenthar::NoNetWork {

bool ShowIfUnreachable() {
    if (platform::Device::InternetReachability() != platform::NetworkReachability::NotReachable)
        return false;
    if (ControlCanvas* canvas = ControlCanvas::instance.get())
        if (PanelNoNetWork* notice = canvas->panelNoNetWork.get()) notice->Show();
    return true;
}

}  // namespace Zenthar::NoNetWork
