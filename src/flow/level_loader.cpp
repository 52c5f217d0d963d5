#include "flow/level_loader.h"

#include "flow/control_canvas.h"
#include "flow/custom_player_prefs.h"
#include "flow/game_play_controller.h"
#include "flow/level_infor.h"
#include "platform/engine.h"
#include "platform/instance.h"

namespace Zenthar {

platform::Ref<LevelLoader> LevelLoader::instance;

void LevelLoader::Awake() {
    platform::KeepFirstInstance(instance, this);
}

void LevelLoader::InitLevel() {
    const int32_t level = CustomPlayerPrefs::GetInt("currentLevel");
    board = LoadBoard(BoardPath(level));
    platform::GameObject* built = nullptr;
    platform::Engine::Current().Construct([&] { built = buildBoard(*board, level, transform()); });
    obj = built;

    LevelInfor* info = built->GetComponent<LevelInfor>();
    if (GamePlayController* controller = GamePlayController::instance.get())
        controller->player_HeadMain = info->Player;
    if (PlayerProperties* hero = info->Player.get(); hero && info->pos)
        hero->transform().SetPosition(info->pos->transform().position());
    if (ControlCanvas* canvas = ControlCanvas::instance.get())
        if (PanelMission* mission = canvas->panelMission.get()) mission->LoadPanelMissionGame();
}

}  // namespace Zenthar
