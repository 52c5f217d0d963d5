#include "progress/game_manager.h"
#include "progress/levels.h"

namespace Zenthar {

void LevelConfig::_LevelConfig() {
    for (int32_t index = 0; index < Levels::Count(); ++index) {
        // The unlocked level is read again on every pass, as the stored value may change.
        const int32_t unlocked = Game_Manager::GetLevel();
        Levels::SetGameState(index, GameState::Playing);
        Levels::SetLevelState(index,
                              index < unlocked - 1 ? LevelState::Played : LevelState::NotPlay);
    }
    Levels::asset().Value().flagsBuilt = true;
}

}  // namespace Zenthar
