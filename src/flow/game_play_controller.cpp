/*
 * Moves play between levels by storing a level number in "currentLevel" and then loading the play
 * scene, whose LevelLoader reads the key back; the store must therefore come before the load. Past
 * the last level no scene is reloaded and the end panel opens instead.
 */
#include "flow/game_play_controller.h"

#include "flow/control_canvas.h"
#include "menus/panel_end.h"
#include "platform/core/instance.h"
#include "platform/core/scene_manager.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"

namespace Zenthar {

platform::Ref<GamePlayController> GamePlayController::instance;

void GamePlayController::Awake() {
    platform::KeepFirstInstance(instance, this);
}

void GamePlayController::OnDestroy() {
    // A second controller that is destroyed must not clear the reference to the registered one.
    if (instance == this) instance = nullptr;
}

void GamePlayController::LoadLV() {
    CustomPlayerPrefs::SetInt("currentLevel", Game_Manager::GetLevel());
    platform::SceneManager::LoadScene("GamePlayScene");
}

void GamePlayController::LoadLevelNext() {
    const int32_t level = CustomPlayerPrefs::GetInt("currentLevel");
    // With 30 levels, level 29 moves on to 30, while level 30 goes to ShowEnd and "currentLevel"
    // stays at 30.
    if (level + 1 >= Levels::Count() + 1) {
        ShowEnd(level);
        return;
    }
    CustomPlayerPrefs::SetInt("currentLevel", level + 1);
    platform::SceneManager::LoadScene("GamePlayScene");
}

void GamePlayController::ShowEnd(int32_t level) {
    ControlCanvas* canvas = ControlCanvas::instance.get();
    if (!canvas) {
        platform::SceneManager::LoadScene("HomeUI_Scene");
        return;
    }
    PanelEnd* end = canvas->panelEnd.get();
    if (!end) {
        canvas->OnClick_HomeUI();
        return;
    }
    // The caller already counted a level the catalogue does not have: the end panel's replay
    // plays the last level again, which must be the level being played.
    VariableSystem::SetIDLevelSelect(level);
    end->Show();
}

}  // namespace Zenthar
