/*
 * Stores the chosen level, shows the popup and loads the play scene in the background while a
 * counter, raised once a frame, drives the text and the bar. The scene is let in once both counter
 * and load are far enough.
 */
#include "menus/popup_loading_lv.h"

#include <algorithm>
#include <string>

#include "menus/panel_home_ui.h"
#include "platform/core/scene_manager.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void PopupLoadingLV::LoadButton() {
    if (PanelHomeUI* home = panelHomeUI.get()) home->Hide();
    LoadLevel(std::min(Game_Manager::GetLevel(), Levels::Count()));
}

void PopupLoadingLV::LoadLevel(int32_t level) {
    VariableSystem::SetIDLevelSelect(level);
    CustomPlayerPrefs::SetInt("currentLevel", level);
    Show();
    StartCoroutine(LoadScene());
}

platform::Coroutine PopupLoadingLV::LoadScene() {
    co_await platform::NextFrame();
    auto load = platform::SceneManager::LoadSceneAsync("GamePlayScene");
    load->allowSceneActivation = false;
    while (!load->isDone) {
        if (platform::Text* text = txtLoading.get()) text->SetText(std::to_string(m) + "%");
        if (platform::Slider* bar = slider.get()) bar->SetValue(static_cast<float>(m));
        ++m;
        // The pass that shows "100%" raises m to 101, so the scene cannot be let in before it. The
        // last condition keeps the release and the change of music to one pass, as the loop runs
        // on until isDone.
        if (m >= 101 && load->progress >= 0.9f && !load->allowSceneActivation) {
            load->allowSceneActivation = true;
            if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->MusicGame();
        }
        co_await platform::NextFrame();
    }
}

}  // namespace Zenthar
