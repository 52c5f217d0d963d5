/*
 * Takes the player from a star tap to the thanks. A tap blocks the star group, lights the stars up
 * to the tapped one and schedules ThankRate(), which swaps the two popups. Closing instead slides
 * the star popup away and hides the dialog after the slide.
 */
#include "menus/panel_rate.h"

#include "menus/button_rate_star.h"
#include "menus/popup_motion.h"
#include "menus/popup_rate.h"
#include "menus/popup_thank_rate.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progress/variable_system.h"
#include "services/tesk_interface.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void PanelRate::Show() {
    PanelBase::Show();
    if (txtTitle) txtTitle->SetText(kTitle);
    if (popupRate) popupRate->Show();
}

void PanelRate::CheckAmountStarRate(const platform::GameObject& star) {
    // Blocks the group before the delay starts, so a second tap cannot schedule the thanks twice.
    SetStarsTappable(false);
    const int tapped = StarIndex(star);
    // With five stars, a tap on the third gives index 2 and lights 0, 1 and 2. An index of -1
    // lights none.
    for (int i = 0; i <= tapped; ++i) {
        if (ButtonRateStar* lit = listButtonRate[i].get()) {
            lit->SetActiveStar(true);
            lit->SetParticleClickRate();
        }
    }
    // With five stars only index 4 passes. The rating is stored first, so it is recorded even when
    // no service object exists.
    if (tapped + 1 == static_cast<int>(listButtonRate.size())) {
        VariableSystem::SetIsRate(true);
        if (Tesk_Interface* services = Tesk_Interface::current.get()) services->RateInApp();
    }
    Invoke("ThankRate", kThanksDelay, [this] { ThankRate(); });
}

int PanelRate::StarIndex(const platform::GameObject& star) const {
    for (size_t i = 0; i < listButtonRate.size(); ++i)
        if (listButtonRate[i] && listButtonRate[i]->gameObject().name() == star.name())
            return static_cast<int>(i);
    return -1;
}

void PanelRate::ThankRate() {
    if (popupRate) popupRate->Hide();
    if (popupThankRate) popupThankRate->Show();
}

void PanelRate::OnClick_Exit() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButtonExit();
    for (size_t i = 0; i + 1 < listButtonRate.size(); ++i)
        if (listButtonRate[i]) listButtonRate[i]->SetActiveStar(false);
    if (popupRate) popupRate->Hide();
    Invoke("Hide", PopupMotion::kSlideSeconds, [this] { Hide(); });
}

void PanelRate::Hide() {
    PanelBase::Hide();
    for (const auto& star : listButtonRate)
        if (star)
            if (auto* button = star->GetComponent<platform::Button>())
                button->SetInteractable(false);
    // The group lets taps through again; what keeps the stars untappable is the flag cleared on
    // each button just above.
    SetStarsTappable(true);
    if (txtTitle) txtTitle->SetText(kTitle);
}

void PanelRate::SetStarsTappable(bool tappable) {
    if (canvasGroupImgStar) canvasGroupImgStar->blocksRaycasts = tappable;
}

}  // namespace Zenthar
