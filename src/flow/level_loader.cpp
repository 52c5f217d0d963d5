/*
 * Builds the board of the stored "currentLevel" when the loader starts, then passes what was built
 * to the play controller and the mission banner. A board file set through UseBoardFile is held in
 * a function-local static instead of in a loader, so it outlasts scene reloads and a replay of its
 * level gets it again.
 */
#include "flow/level_loader.h"

#include "board/level_infor.h"
#include "flow/control_canvas.h"
#include "flow/game_play_controller.h"
#include "platform/core/engine.h"
#include "platform/core/instance.h"
#include "platform/io/resources.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {

namespace {

/// A board file played in place of a level's packaged board.
struct BoardFile {
    int level = 0;
    BoardData board;
};

std::optional<BoardFile>& boardFile() {
    static std::optional<BoardFile> file;
    return file;
}

}  // namespace

platform::Ref<LevelLoader> LevelLoader::instance;

void LevelLoader::UseBoardFile(int level, const std::filesystem::path& file) {
    // The file is read and parsed before the assignment, so when either throws, the board file set
    // earlier stays in force.
    boardFile() = BoardFile{level, ParseBoard(platform::Resources::ReadFile(file), file.string())};
}

void LevelLoader::ForgetBoardFile() {
    boardFile().reset();
}

BoardData LevelLoader::BoardOf(int level) {
    if (boardFile() && boardFile()->level == level) return boardFile()->board;
    // Another level is played: the file was the board of the level left.
    boardFile().reset();
    return LoadBoard(BoardPath(level));
}

void LevelLoader::Awake() {
    platform::KeepFirstInstance(instance, this);
}

void LevelLoader::InitLevel() {
    const int32_t level = CustomPlayerPrefs::GetInt("currentLevel");
    // The builder receives a reference to this member rather than to a temporary, so the board
    // data is still there after the build.
    board = BoardOf(level);
    platform::GameObject* built = nullptr;
    platform::Engine::Current().Construct([&] { built = buildBoard(*board, level, transform()); });
    obj = built;

    // The object buildBoard returns must carry a LevelInfor, since the steps below take the hero
    // and his start position from it.
    LevelInfor* info = built->GetComponent<LevelInfor>();
    if (GamePlayController* controller = GamePlayController::instance.get())
        controller->player_HeadMain = info->Player;
    if (PlayerProperties* hero = info->Player.get(); hero && info->pos)
        hero->transform().SetPosition(info->pos->transform().position());
    if (ControlCanvas* canvas = ControlCanvas::instance.get())
        if (PanelMission* mission = canvas->panelMission.get()) mission->LoadPanelMissionGame();
}

}  // namespace Zenthar
