#include "flow/game_manager.h"
#include "flow/popup_loading_lv.h"
#include "menus/panel_home_ui.h"
#include "platform/game_object.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "scenes/scenes.h"

namespace Zenthar {
namespace {

PopupLoadingLV* BuildLoadingPopup(PanelHomeUI* home) {
    auto* object = platform::GameObject::Create("PopupLoadingLV");
    auto* popup = object->AddComponent<PopupLoadingLV>();
    auto* slider = platform::GameObject::Create("Slider", &object->transform())
                       ->AddComponent<platform::Slider>();
    slider->maxValue = 100;
    popup->slider = slider;
    popup->txtLoading = platform::GameObject::Create("txtLoading", &object->transform())
                            ->AddComponent<platform::Text>();
    popup->panelHomeUI = home;
    object->SetActive(false);
    return popup;
}

}  // namespace

void BuildHomeScene() {
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();
    auto* home = platform::GameObject::Create("PanelHomeUI")->AddComponent<PanelHomeUI>();
    home->isShow = true;
    BuildLoadingPopup(home);
}

}  // namespace Zenthar
