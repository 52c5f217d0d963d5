#include "flow/game_play_controller.h"

#include "flow/control_canvas.h"
#include "platform/core/instance.h"
#include "platform/core/scene_manager.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"

namespace Zenthar {

platform::Ref<GamePlayController> GamePlayController::instance;

void GamePlayController::Awake() {
    platform::KeepFirstInstance(instance, this);
}

void GamePlayController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GamePlayController::LoadLV() {
    CustomPlayerPrefs::SetInt("currentLevel", Game_Manager::GetLevel());
    platform::SceneManager::LoadScene("GamePlayScene");
}

void GamePlayController::LoadLevelNext() {
    const int32_t level = CustomPlayerPrefs::GetInt("currentLevel");
    if (level + 1 >= Levels::Count() + 1) {
        if (ControlCanvas* canvas = ControlCanvas::instance.get()) {
            canvas->OnClick_HomeUI();
        } else {
            platform::SceneManager::LoadScene("HomeUI_Scene");
        }
        return;
    }
    CustomPlayerPrefs::SetInt("currentLevel", level + 1);
    platform::SceneManager::LoadScene("GamePlayScene");
}

}  // namespace Zenthar
