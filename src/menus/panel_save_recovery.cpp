/*
 * Takes the settings store's recovery report, picks the message from it and shows a notice that
 * schedules its own hiding.
 */
#include "menus/panel_save_recovery.h"

#include "localization/localized_text.h"
#include "menus/popup_motion.h"
#include "menus/popup_no_net_work.h"
#include "platform/io/settings_store.h"
#include "platform/ui/rect_transform.h"

namespace Zenthar {

void PanelSaveRecovery::ShowIfRecovered() {
    using Recovery = platform::SettingsStore::Recovery;
    platform::SettingsStore* store = platform::SettingsStore::Current();
    if (!store) return;
    const Recovery recovery = store->TakeRecovery();
    if (recovery == Recovery::None) return;
    // Set before Show(), so the panel opens with the right key; a report other than None or
    // Restored reads as a reset.
    if (txtMessage)
        txtMessage->key =
            recovery == Recovery::Restored ? Key::ProgressRestored : Key::ProgressReset;
    Show();
}

void PanelSaveRecovery::Show() {
    PanelBase::Show();
    if (popup) PopupMotion::Pop(popup->transform());
    Invoke("Hide", PopupNoNetWork::kShowSeconds, [this] { Hide(); });
}

}  // namespace Zenthar
