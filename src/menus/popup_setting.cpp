#include "menus/popup_setting.h"

#include "menus/popup_motion.h"

namespace Zenthar {

void PopupSetting::Show() {
    PanelBase::Show();
    PopupMotion::SlideTo(transform(), 0);
}

// Stays shown while it slides away: the settings panel hides, and the popup with it, once the
// slide is over.
void PopupSetting::Hide() {
    PopupMotion::SlideTo(transform(), PopupMotion::kHiddenY);
}

}  // namespace Zenthar
