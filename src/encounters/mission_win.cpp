/*
 * Holds the shared endings of a level and the questions about its mission. The answers combine the
 * selected level's mission with the enemy lists, so a defeated enemy has to leave its list before
 * they are asked.
 */
#include "encounters/mission_win.h"

#include "board/play_screen.h"
#include "board/player_animation.h"
#include "board/player_manager.h"
#include "encounters/enemy_manager.h"
#include "platform/core/game_object.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

void DeclareLevelWon(PlayerManager* hero) {
    // The selected level's number is lowered by one for `Levels`: level 5 is looked up as 4.
    Levels::SetGameState(VariableSystem::IDLevelSelect() - 1, GameState::Win);
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->PlayerWin();
    if (PlayerAnimation* animation = hero ? hero->playerAnim.get() : nullptr) animation->HeroWin();
    if (PlayScreen* screen = PlayScreen::current.get()) screen->ShowPanelWin();
}

void RemoveHeroAndLose(PlayerManager* hero) {
    // Without a hero there is nothing to destroy, but the lose screen still opens.
    if (hero) platform::Destroy(&hero->gameObject());
    if (PlayScreen* screen = PlayScreen::current.get()) screen->ShowPanelLose();
}

bool MissionOpen(const EnemyManager* enemies) {
    if (!enemies) return true;
    switch (Levels::GetMissionLevel(VariableSystem::IDLevelSelect() - 1)) {
        case MissionType::KillBuyon:
            return !enemies->listBuyon.empty();
        case MissionType::KillBoss:
            return !enemies->listBoss.empty();
        case MissionType::KillAllEnemy:
            return !enemies->listEnemy.empty();
        default:
            return true;
    }
}

// A missing registry gives false here, whereas `MissionOpen` answers true, so no win is declared
// without a list to prove it.
bool AllEnemiesDefeated(const EnemyManager* enemies) {
    return Levels::GetMissionLevel(VariableSystem::IDLevelSelect() - 1) ==
               MissionType::KillAllEnemy &&
           enemies && enemies->listEnemy.empty();
}

}  // namespace Zenthar
