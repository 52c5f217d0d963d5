/*
 * Gathers the steps taken around a level that has just ended: clearing its board, logging the
 * result, animating the title, arming the hero and counting first completions. The level is read
 * from the stored "currentLevel" on each call, so these functions must run before that key moves
 * on to the next level.
 */
#include "flow/end_screen.h"

#include "flow/level_loader.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "progress/custom_player_prefs.h"
#include "progress/levels.h"
#include "progress/variable_system.h"
#include "telemetry/log_manager.h"

namespace Zenthar::EndScreen {

int CurrentLevel() {
    return CustomPlayerPrefs::GetInt("currentLevel");
}

void ReportAndClearBoard(VeloNetWork::PassLevelStatus status) {
    if (LevelLoader* loader = LevelLoader::instance.get())
        if (loader->obj) platform::Destroy(loader->obj.get());
    const int level = CurrentLevel();
    // Levels count from 1 and the catalogue from 0, so level 1 reads entry 0. A level outside the
    // catalogue is logged with a default difficulty instead of being looked up.
    const int index = level - 1;
    const LevelDifficulty difficulty = index >= 0 && index < Levels::Count()
                                           ? Levels::GetLevelDifficulty(index)
                                           : LevelDifficulty{};
    VeloNetWork::LogManager::LogLevel(
        level, difficulty, static_cast<int>(VariableSystem::CountTimePlay()), status, "NormalMode");
}

void PlayTitle(platform::SkeletonGraphic* title, const std::string& entrance,
               const std::string& loop) {
    if (!title || !title->animationState()) return;
    platform::AnimationState& state = *title->animationState();
    // The entrance's length becomes the loop's delay, so the loop takes over as the entrance ends.
    const platform::TrackEntry* first = state.SetAnimation(0, entrance, false);
    // A queued entry's delay counts from the start of the one before it.
    state.AddAnimation(0, loop, true, first ? first->animation->duration : 0);
}

void ArmHero(platform::SkeletonGraphic* hero, const std::string& slotHand_L) {
    if (hero && hero->skeleton())
        hero->skeleton()->SetAttachment(slotHand_L, VariableSystem::_Wepon());
}

int CountFirstCompletion() {
    const std::string key = "Played" + std::to_string(CurrentLevel());
    // A set key ends the call before the count is touched: winning level 7 again finds "Played7"
    // at 1 and returns 0.
    if (CustomPlayerPrefs::GetInt(key) != 0) return 0;
    CustomPlayerPrefs::SetInt(key, 1);
    platform::Log::Info(" LEVEL SAVE:{}", key);
    const int count = CustomPlayerPrefs::GetInt("CountToGet") + 1;
    CustomPlayerPrefs::SetInt("CountToGet", count);
    platform::Log::Info(" COUNT TO GET: {}", count);
    return count;
}

}  // namespace Zenthar::EndScreen
