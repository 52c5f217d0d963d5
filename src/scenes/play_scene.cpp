#include "flow/game_manager.h"
#include "flow/game_play_controller.h"
#include "flow/level_loader.h"
#include "platform/game_object.h"
#include "scenes/board_builder.h"
#include "scenes/scene_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_factory.h"

namespace Zenthar {

void BuildPlayScene() {
    CreateSceneServices();
    CreateRemoteConfig();
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();
    CreateMainCamera();
    platform::GameObject::Create("GamePlayController")->AddComponent<GamePlayController>();
    auto* loader = platform::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    loader->buildBoard = BuildBoard;
}

}  // namespace Zenthar
