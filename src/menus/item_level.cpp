/*
 * Draws one level button from its number and answers taps on it. Init picks the look by comparing
 * the number with the stored unlocked level; Onclicked then goes by the picture shown, not by the
 * stored level, so a change of level reaches the button only when Init runs again. The catalogue's
 * count, however, is checked afresh at each tap.
 */
#include "menus/item_level.h"

#include <string>

#include "menus/panel_home_ui.h"
#include "menus/panel_select_lv.h"
#include "menus/popup_loading_lv.h"
#include "menus/popup_select.h"
#include "platform/core/instance.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<ItemLevel> ItemLevel::instance;

void ItemLevel::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

namespace {

int LookOf(int32_t number) {
    const int32_t unlocked = Game_Manager::GetLevel();
    // The stored unlocked level may run past the catalogue (a developer's full unlock): a
    // number the catalogue does not have is never playable.
    if (number > Levels::Count()) return ItemLevel::kLocked;
    // With level 5 unlocked in a catalogue of 20, 4 is played, 5 is unlocked and 6 is locked.
    if (number < unlocked) return ItemLevel::kPlayed;
    return number == unlocked ? ItemLevel::kUnlocked : ItemLevel::kLocked;
}

}  // namespace

void ItemLevel::Init(int32_t index) {
    number_ = index;
    if (txtLevel) txtLevel->SetText(std::to_string(index));
    if (imgLevel) imgLevel->sprite = imgLV[static_cast<size_t>(LookOf(index))];
}

int ItemLevel::Look() const {
    for (int look : {kPlayed, kUnlocked})
        if (imgLevel && imgLevel->sprite == imgLV[static_cast<size_t>(look)]) return look;
    // A missing picture, or a sprite that matches neither look, reads as locked, so a tap opens no
    // level.
    return kLocked;
}

void ItemLevel::Onclicked() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    // Tested before the look, because such a number is drawn locked and the tap would otherwise do
    // nothing.
    if (number_ > Levels::Count()) {
        ShowCommingSoon();
        return;
    }
    if (Look() != kLocked) OpenLevel();
}

void ItemLevel::ShowCommingSoon() {
    if (PanelSelectLV* select = PanelSelectLV::instance.get())
        if (PanelBase* soon = select->panelCommingSoon.get()) soon->Show();
    if (PopupSelect* popup = PopupSelect::instance.get()) popup->Hide();
}

void ItemLevel::OpenLevel() {
    if (PanelHomeUI* home = PanelHomeUI::instance.get())
        if (PopupLoadingLV* loading = home->popupLoadingLV.get()) loading->LoadLevel(number_);
}

}  // namespace Zenthar
