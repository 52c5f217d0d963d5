/*
 * Holds one run of the game: its settings store, its engine and the renderer that screenshots use.
 * The constructor clears process-wide state and makes the store current before it creates the
 * engine, and the destructor takes things down in the opposite order. Each frame goes through
 * Frame, which runs the engine and then the hook. ValidateContent works without a session and
 * loads the content files from scratch.
 */
#include "driver/game_session.h"

#include <cmath>
#include <vector>

#include "board/board_data.h"
#include "board/encounter_kinds.h"
#include "flow/level_loader.h"
#include "localization/language_table.h"
#include "platform/base/enum_names.h"
#include "platform/base/exit_error.h"
#include "platform/core/scene_manager.h"
#include "progress/levels.h"
#include "progress/weapons.h"
#include "scenes/scenes.h"
#include "telemetry/net_manager.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/service_settings.h"

namespace Zenthar {

GameSession::GameSession(std::unique_ptr<platform::SettingsStore> store)
    : store_(std::move(store)) {
    ForgetProcessMemory();
    platform::SettingsStore::SetCurrent(store_.get());
    RegisterScenes();
    engine_ = std::make_unique<platform::Engine>();
    engine_->http().SetCaFile(VeloNetWork::ServiceSettings::Current().caFile);
}

GameSession::~GameSession() {
    // renderer_ may point at the offscreen renderer, so it is cleared first. That renderer is
    // built on offscreen_ and goes before it; the engine goes while the store is still current.
    renderer_ = nullptr;
    offscreenRenderer_.reset();
    offscreen_.reset();
    engine_.reset();
    // Only this session's own store is withdrawn; one made current since then stays.
    if (platform::SettingsStore::Current() == store_.get())
        platform::SettingsStore::SetCurrent(nullptr);
}

int GameSession::FramesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9));
}

void GameSession::Start() {
    platform::SceneManager::LoadFirstScene(kStartScene);
}

void GameSession::Frame(double seconds) {
    engine_->RunFrame(seconds);
    if (afterFrame_) afterFrame_();
}

void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameSession::Flush() {
    store_->Flush();
}

void GameSession::Screenshot(const std::string& file) {
    // Without a renderer, the first screenshot creates an offscreen one and keeps it in renderer_,
    // so later screenshots reuse it.
    if (!renderer_) {
        offscreen_ = std::make_unique<platform::OffscreenTarget>();
        offscreenRenderer_ = std::make_unique<platform::RenderSystem>(offscreen_->renderer());
        renderer_ = offscreenRenderer_.get();
    }
    renderer_->Render();
    renderer_->SavePng(file);
}

void ValidateContent() {
    ForgetProcessMemory();
    const int32_t levels = Levels::Count();
    // The count is dropped; the call is there to have the weapon catalogue loaded.
    Weapons::Count();
    std::vector<BoardData> boards;
    // All boards load before any mission is checked, so a malformed board is reported ahead of a
    // mission that does not fit. Levels count from 1, while `boards` and GetMissionLevel count
    // from 0.
    for (int level = 1; level <= levels; ++level) boards.push_back(LoadBoard(BoardPath(level)));
    for (int level = 1; level <= levels; ++level) {
        const MissionType mission = Levels::GetMissionLevel(level - 1);
        // Such a level would take taps for ever and never end.
        if (!MissionPossible(boards[level - 1], mission))
            throw platform::BadInput(BoardPath(level) + ": level " + std::to_string(level) +
                                     ": no encounter on its board can complete its mission " +
                                     std::string(platform::NameOf(mission)));
    }
    for (size_t language = 0; language < platform::EnumCount<LanguageChoose>(); ++language)
        ValidateLanguageTable(static_cast<LanguageChoose>(language));
}

// The session constructor calls this too, so a board file has to be set with
// LevelLoader::UseBoardFile after the session is made, as the level validator does.
void ForgetProcessMemory() {
    Levels::asset().asset.reset();
    Weapons::asset().asset.reset();
    RemoteConfigManager::Forget();
    VeloNetWork::NetManager::Destroy();
    LevelLoader::ForgetBoardFile();
}

}  // namespace Zenthar
