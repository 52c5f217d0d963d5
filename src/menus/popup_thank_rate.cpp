/*
 * Pops the thanks in and closes them, by timer or button, through the same exit: click sound,
 * shrink, then hiding the popup with its dialog.
 */
#include "menus/popup_thank_rate.h"

#include "menus/panel_rate.h"
#include "menus/popup_motion.h"
#include "platform/core/game_object.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void PopupThankRate::Show() {
    PanelBase::Show();
    PopupMotion::Pop(transform());
    Invoke("On_Click_Exit", kShowSeconds, [this] { On_Click_Exit(); });
}

void PopupThankRate::On_Click_Exit() {
    if (!gameObject().GetComponentInParent<PanelRate>()) return;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButtonExit();
    PopupMotion::Shrink(transform());
    // The wait equals the shrink's length, so the popup is still shown while it shrinks.
    Invoke("Hide", PopupMotion::kScaleSeconds, [this] { Hide(); });
}

void PopupThankRate::Hide() {
    PanelBase::Hide();
    if (PanelRate* rate = gameObject().GetComponentInParent<PanelRate>()) rate->Hide();
}

}  // namespace Zenthar
