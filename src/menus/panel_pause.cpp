/*
 * Pauses play by setting the time scale to 0 and showing the pause screen object; resuming does
 * the reverse. The sound and music switches live in SoundMusicManager as 1 or 0. Each handler
 * stores the flipped value, relabels its button and then passes the change on to the manager, if
 * there is one.
 */
#include "menus/panel_pause.h"

#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

/// The label of a switch: what a tap on it will do.
const char* Offer(bool on) {
    return on ? PanelPause::kOff : PanelPause::kOn;
}

void Label(platform::Text* text, bool on) {
    if (text) text->SetText(Offer(on));
}

}  // namespace

platform::Ref<PanelPause> PanelPause::instance;

void PanelPause::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelPause::Start() {
    Label(txtSound.get(), SoundMusicManager::GetSound() == 1);
    Label(txtMusic.get(), SoundMusicManager::GetMusic() == 1);
}

void PanelPause::SoundONOFF() {
    // A stored value other than 1 counts as off, so a tap then stores 1.
    const bool on = SoundMusicManager::GetSound() != 1;
    SoundMusicManager::SetSound(on ? 1 : 0);
    Label(txtSound.get(), on);
    if (on) return;
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->Fire(false);
}

void PanelPause::MusicONOFF() {
    const bool on = SoundMusicManager::GetMusic() != 1;
    SoundMusicManager::SetMusic(on ? 1 : 0);
    Label(txtMusic.get(), on);
    // Called for both directions once the new value is stored, unlike the sound handler, which
    // returns early when switching on.
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->MusicGame();
}

void PanelPause::OnClick_Pause() {
    isShow = true;
    platform::Time::SetTimeScale(0);
    if (objPanel) objPanel->SetActive(true);
}

void PanelPause::OnClick_Resume() {
    isShow = false;
    platform::Time::SetTimeScale(1);
    if (objPanel) objPanel->SetActive(false);
}

void PanelPause::OnClick_HomeUI() {
    onClickHomeUI.Invoke();
}

}  // namespace Zenthar
