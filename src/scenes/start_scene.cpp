#include "flow/game_manager.h"
#include "flow/loading_start_game.h"
#include "platform/game_object.h"
#include "platform/slider.h"
#include "scenes/scenes.h"

namespace Zenthar {

void BuildStartScene() {
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();

    auto* panel = platform::GameObject::Create("LoadingStartGame");
    auto* slider = platform::GameObject::Create("Slider", &panel->transform())
                       ->AddComponent<platform::Slider>();
    slider->maxValue = 100;
    auto* loading = panel->AddComponent<LoadingStartGame>();
    loading->slider = slider;
    loading->isShow = true;
}

}  // namespace Zenthar
