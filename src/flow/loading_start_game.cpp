/*
 * Chooses the first scene and loads it in the background while a counter drives the bar. The scene
 * is held back until both the counter and the load are far enough along, so the bar fills even
 * when loading is quick.
 */
#include "flow/loading_start_game.h"

#include "platform/core/scene_manager.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void LoadingStartGame::Start() {
    std::string scene = "HomeUI_Scene";
    // The flag is set to true below, once a first start has been handled, so false here means a
    // new player.
    if (!VariableSystem::isFirstPlayGame()) {
        CustomPlayerPrefs::SetInt("currentLevel", Game_Manager::GetLevel());
        VariableSystem::SetIDLevelSelect(1);
        LevelConfig::_LevelConfig();
        VariableSystem::SetisFirstPlayGame(true);
        scene = "GamePlayScene";
    }
    LoadGame(scene);
}

void LoadingStartGame::LoadGame(const std::string& nameScene) {
    StartCoroutine(LoadScene(nameScene));
}

// The name is taken by value because the routine outlives Start's local string.
platform::Coroutine LoadingStartGame::LoadScene(std::string nameScene) {
    co_await platform::NextFrame();
    auto load = platform::SceneManager::LoadSceneAsync(nameScene);
    load->allowSceneActivation = false;
    while (!load->isDone) {
        if (platform::Slider* bar = slider.get()) bar->SetValue(static_cast<float>(m));
        ++m;
        // From m = 0, the 101st pass feeds the bar 100 and raises m to 101, the first value that
        // passes.
        if (m > 100 && load->progress >= 0.9f) {
            if (nameScene == "GamePlayScene")
                if (SoundMusicManager* sound = SoundMusicManager::instance.get())
                    sound->MusicGame();
            co_await platform::WaitForSeconds(0.5);
            load->allowSceneActivation = true;
            while (!load->isDone) co_await platform::NextFrame();
            co_return;
        }
        co_await platform::NextFrame();
    }
}

}  // namespace Zenthar
