#include <algorithm>

#include "flow/loading_start_game.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "scenes/picture_warm_up.h"
#include "scenes/scene_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr const char* kStartBackground = "art/backgrounds/start";

}  // namespace

/// A loading bar at the bottom of `parent`: its frame, and a fill cut to the bar's value.
platform::Slider* CreateLoadingBar(platform::Transform& parent) {
    const ui::Place bar{{0.5f, 0}, {0, 260}, {800, 80}};
    platform::Image* frame = ui::CreateImage("Slider", parent, "art/ui/loading_bar_frame", bar);
    frame->raycastTarget = false;
    platform::Image* fill =
        ui::CreateImage("Fill", frame->transform(), "art/ui/loading_bar_fill", {});
    fill->rectTransform()->Stretch();
    fill->type = platform::Image::Type::Filled;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    auto* slider = frame->gameObject().AddComponent<platform::Slider>();
    slider->maxValue = 100;
    slider->fillImage = fill;
    slider->interactable = false;
    return slider;
}

void BuildStartScene() {
    CreateSceneServices();
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();
    CreateMainCamera();

    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
    platform::RectTransform* panel = ui::CreateStretched("LoadingStartGame", canvas->transform());
    ui::CreateImage("Background", panel->transform(), kStartBackground, {})
        ->rectTransform()
        ->Stretch();
    auto* loading = panel->gameObject().AddComponent<LoadingStartGame>();
    loading->slider = CreateLoadingBar(panel->transform());
    loading->isShow = true;
    if (!PictureWarmUp::Wanted()) return;
    auto* warmUp = panel->gameObject().AddComponent<PictureWarmUp>();
    warmUp->screenPicture = kStartBackground;
    // The level Play opens: the unlocked one, kept within the catalogue (after the last level
    // the stored one is past it, and has no board).
    warmUp->level = [] { return std::min(Game_Manager::GetLevel(), Levels::Count()); };
    warmUp->withHome = true;
}

}  // namespace Zenthar
