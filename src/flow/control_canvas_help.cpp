// The canvas's help for a stuck player: the hint and the skip, from the stock or for a video.
#include <string>

#include "board/map_control.h"
#include "encounters/enemy_manager.h"
#include "encounters/mission_win.h"
#include "flow/control_canvas.h"
#include "flow/end_screen.h"
#include "flow/game_play_controller.h"
#include "flow/no_net_work.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "services/tesk_interface.h"
#include "services/while_alive.h"
#include "sound/sound_music_manager.h"
#include "telemetry/log_manager.h"

namespace Zenthar {
namespace {

int CurrentLevel() {
    return CustomPlayerPrefs::GetInt("currentLevel");
}

/// Asks for a rewarded video that runs `reward` on `canvas` once watched to the end.
void AskForVideo(ControlCanvas* canvas, void (ControlCanvas::*reward)(), const std::string& where) {
    // The video may outlast the scene, so the reward goes through WhileAlive instead of being
    // bound to the bare canvas pointer.
    if (Tesk_Interface* services = Tesk_Interface::current.get())
        services->ShowRewardAds(WhileAlive(canvas, reward), where, Game_Manager::GetLevel());
}

}  // namespace

void ControlCanvas::Start() {
    if (btnHint) {
        btnHint->gameObject().SetActive(true);
        btnHint->SetInteractable(true);
    }
    const int showSkip = CustomPlayerPrefs::GetInt(KeyData::keyShowSkipButton);
    platform::Log::Info(" is skip button : {}", showSkip);
    // Only a stored 1 shows the button; any other value hides it.
    if (btnSkip) btnSkip->gameObject().SetActive(showSkip == 1);
    UpdateTxtHint();
}

void ControlCanvas::UpdateTxtHint() {
    const int hints = VariableSystem::Hints();
    if (hints == 0) {
        if (imgADS_Hint) imgADS_Hint->gameObject().SetActive(true);
        return;
    }
    if (txtHint) txtHint->SetText(std::to_string(hints));
}

void ControlCanvas::On_Click_Hint() {
    // Once MissionOpen says no, a tap neither spends a hint nor asks for a video.
    if (!MissionOpen(EnemyManager::instance.get())) return;
    if (VariableSystem::Hints() > 0) {
        // The path is shown before the stock is lowered and redrawn: with 3 hints, 2 are stored
        // and the text reads 2.
        ShowHint();
        VariableSystem::SetHints(VariableSystem::Hints() - 1);
        UpdateTxtHint();
    } else if (!NoNetWork::ShowIfUnreachable()) {
        // Reached only with an empty stock and ShowIfUnreachable answering false. The reward shows
        // the path without touching the stock.
        AskForVideo(this, &ControlCanvas::ShowHintADS, "reward_Hint");
    }
}

void ControlCanvas::ShowHint() {
    if (MapControl* map = MapControl::instance.get()) map->ShowHintLane();
    // Nothing enables the button again before the next Start, so further taps can't spend another
    // hint on the same path.
    if (btnHint) btnHint->SetInteractable(false);
}

void ControlCanvas::ShowHintADS() {
    ShowHint();
    VeloNetWork::LogManager::LogAds(VeloNetWork::AdsType::RewardedVideo, "Hint_GamePlayNormalMode",
                                    CurrentLevel());
    platform::Log::Info("Hint_GamePlayNormalMode");
}

void ControlCanvas::On_Click_Skip() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButton();
    if (NoNetWork::ShowIfUnreachable()) return;
    if (Tesk_Interface* services = Tesk_Interface::current.get()) {
        // Skip takes an argument, which AskForVideo can't pass, hence a lambda of its own. It
        // holds a Ref because the canvas may be gone when the video ends; the level is then not
        // skipped.
        const platform::Ref<ControlCanvas> self(this);
        services->ShowRewardAds(
            [self] {
                if (ControlCanvas* canvas = self.get()) canvas->Skip("GamePlay_Skip");
            },
            "reward_Skip", Game_Manager::GetLevel());
    }
}

void ControlCanvas::Skip(const std::string& adWhere) {
    VeloNetWork::LogManager::LogAds(VeloNetWork::AdsType::RewardedVideo, adWhere, CurrentLevel());
    // States are indexed one below the stored level number, so level 5 marks entry 4.
    Levels::SetLevelState(CurrentLevel() - 1, LevelState::Played);
    const int next = VariableSystem::IDLevelSelect() + 1;
    VariableSystem::SetIDLevelSelect(next);
    // The stored level never moves back: with 10 stored, skipping a replayed level 3 selects 4 and
    // keeps 10, while skipping level 10 stores 11.
    if (next >= Game_Manager::GetLevel()) Game_Manager::SetLevel(next);
    EndScreen::CountFirstCompletion();
    // Loading comes last, after the new selection and progress have been set.
    if (GamePlayController* controller = GamePlayController::instance.get())
        controller->LoadLevelNext();
}

}  // namespace Zenthar
