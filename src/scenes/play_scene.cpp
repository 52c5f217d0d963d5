#include "flow/change_image_bg.h"
#include "flow/control_canvas.h"
#include "flow/game_play_controller.h"
#include "flow/level_loader.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/zoom_camera.h"
#include "progress/game_manager.h"
#include "scenes/blood_bar_builder.h"
#include "scenes/board_builder.h"
#include "scenes/dialogs_builder.h"
#include "scenes/end_screens_builder.h"
#include "scenes/fight_panel_builder.h"
#include "scenes/first_frame_pictures.h"
#include "scenes/help_buttons_builder.h"
#include "scenes/mission_banner_builder.h"
#include "scenes/panel_end_builder.h"
#include "scenes/pause_builder.h"
#include "scenes/picture_warm_up.h"
#include "scenes/scene_services.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_panels_builder.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

/// The play scene's screen layer: the warning banner over the board and the end of a level.
ControlCanvas& BuildControlCanvas() {
    platform::Canvas* canvas = ui::CreateCanvas("ControlCanvas", 10);
    auto* control = canvas->gameObject().AddComponent<ControlCanvas>();
    platform::Image* banner = ui::CreateImage("imgNoMoveLeft", canvas->transform(), "",
                                              {{0.5f, 0.5f}, {0, 420}, {1080, 150}});
    banner->SetColor(platform::Color::FromBytes(27, 31, 58, 190));
    platform::Text* text = ui::CreateText("txtWaring", banner->transform(), "", 64, {});
    text->rectTransform()->Stretch();
    text->bold = true;
    text->SetColor(platform::Color::FromBytes(255, 214, 74));
    banner->gameObject().SetActive(false);
    control->imgNoMoveLeft = banner;
    control->txtWaring = text;
    BuildBloodBars(*control);
    BuildHelpButtons(*control);
    BuildFightPanel(*control);
    BuildEndScreens(*control);
    return *control;
}

/// The five scenery backgrounds behind the board, one of which the board's family shows.
void BuildBackgrounds() {
    auto* object = platform::GameObject::Create("ChangeImageBG");
    auto* backgrounds = object->AddComponent<ChangeImageBG>();
    const auto background = [&](const char* name, TypeMap type) {
        platform::GameObject* picture =
            CreateSprite(name, BoardBackground(type), {0, 0, 0}, &object->transform());
        // Authored to the camera's full height, as the home screen's background.
        picture->GetComponent<platform::SpriteRenderer>()->SetSize({5.625f, 10});
        picture->GetComponent<platform::SpriteRenderer>()->sortingOrder = -10;
        picture->SetActive(false);
        return platform::Ref<platform::GameObject>(picture);
    };
    backgrounds->backGround_Cloud = background("board_cloud", TypeMap::Tower);
    backgrounds->backGround_VoDai = background("board_arena", TypeMap::VoDai);
    backgrounds->backGround_Capsui = background("board_city", TypeMap::CapSule);
    backgrounds->backGround_Kame = background("board_island", TypeMap::KameHouse);
    backgrounds->backGround_XenBoHung = background("board_wasteland", TypeMap::XenBoHung);
}

}  // namespace

void BuildPlayScene() {
    if (PictureWarmUp::Wanted())
        platform::GameObject::Create("FirstFramePictures")->AddComponent<FirstFramePictures>();
    CreateSceneServices();
    CreateRemoteConfig();
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();
    // The level camera zooms and pans for a duel; a replay builds it again, as it was.
    platform::GameObject* camera = CreateMainCamera();
    camera->AddComponent<ZoomCamera>()->mainCam = camera->GetComponent<platform::Camera>();
    ControlCanvas& control = BuildControlCanvas();
    BuildMissionBanner(control);
    BuildTutorialPanels(control);
    BuildPause(control);
    // Last on the canvas, so that the dialogs draw over its banner and tutorial cards.
    BuildDialogs(control);
    BuildPanelEnd(control);
    platform::GameObject::Create("GamePlayController")->AddComponent<GamePlayController>();
    CreateBackKey();  // with no dialog open it does nothing here: a pause panel's to give
    auto* loader = platform::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    loader->buildBoard = BuildBoard;
    // After the loader, so that it starts once the board stands and knows its family.
    BuildBackgrounds();
}

}  // namespace Zenthar
