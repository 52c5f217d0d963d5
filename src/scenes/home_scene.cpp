#include "flow/game_manager.h"
#include "flow/popup_loading_lv.h"
#include "menus/change_bg.h"
#include "menus/panel_home_ui.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/slider.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "scenes/scenes.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

PopupLoadingLV* BuildLoadingPopup(platform::Transform& canvas, PanelHomeUI* home) {
    platform::RectTransform* panel = ui::CreateStretched("PopupLoadingLV", canvas);
    platform::Image* shade = ui::CreateImage("Shade", panel->transform(), "", {});
    shade->rectTransform()->Stretch();
    shade->SetColor(platform::Color::FromBytes(14, 18, 51, 200));
    auto* popup = panel->gameObject().AddComponent<PopupLoadingLV>();
    popup->slider = CreateLoadingBar(panel->transform());
    popup->txtLoading =
        ui::CreateText("txtLoading", panel->transform(), "0%", 56, {{0.5f, 0}, {0, 360}, {600, 90}});
    popup->panelHomeUI = home;
    panel->gameObject().SetActive(false);
    return popup;
}

}  // namespace

void BuildHomeScene() {
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();
    platform::GameObject* camera = CreateMainCamera();
    platform::GameObject* background = CreateSprite("Background", "art/backgrounds/home", {0, 0, 0});
    // Authored to the camera's full height; ChangeBG picks its width for the screen's shape.
    background->GetComponent<platform::SpriteRenderer>()->SetSize({5.625f, 10});
    background->AddComponent<ChangeBG>()->MainCam = camera->GetComponent<platform::Camera>();

    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
    platform::RectTransform* homePanel = ui::CreateStretched("PanelHomeUI", canvas->transform());
    auto* home = homePanel->gameObject().AddComponent<PanelHomeUI>();
    home->isShow = true;
    BuildLoadingPopup(canvas->transform(), home);
}

}  // namespace Zenthar
