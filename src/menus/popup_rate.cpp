/*
 * Registers the first popup as the shared instance and pairs showing and hiding with a slide to y
 * 0 or down to kHiddenY.
 */
#include "menus/popup_rate.h"

#include "menus/popup_motion.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<PopupRate> PopupRate::instance;

void PopupRate::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PopupRate::Show() {
    PanelBase::Show();
    PopupMotion::SlideTo(transform(), 0);
}

void PopupRate::Hide() {
    PanelBase::Hide();
    PopupMotion::SlideTo(transform(), PopupMotion::kHiddenY);
}

}  // namespace Zenthar
