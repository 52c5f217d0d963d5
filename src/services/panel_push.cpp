/*
 * Shows and closes the promotion panel together with its popup, with the panel going last on the
 * way out.
 */
#include "services/panel_push.h"

#include "platform/base/log.h"
#include "services/popup_push.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void PanelPush::Show() {
    PanelBase::Show();
    if (PopupPush* popup = popupPush.get()) popup->Show();
}

void PanelPush::OnClick_Exit() {
    platform::Log::Info("exit push");
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButtonExit();
    if (PopupPush* popup = popupPush.get()) popup->Hide();
    // Hiding at once would cut off the popup's 0.25-second slide.
    Invoke("Hide", PopupPush::kSlideSeconds, [this] { PanelBase::Hide(); });
}

}  // namespace Zenthar
