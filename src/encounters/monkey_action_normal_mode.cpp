/*
 * Supplies the monkey's part in the ally sequence inherited from `AllyEncounter`: the break-out on
 * the board, then the fight panel and the strike at the boss. The cut of 150 and the 1 s wake time
 * go to the base through the constructor.
 */
#include "encounters/monkey_action_normal_mode.h"

#include "board/play_screen.h"
#include "board/player_animation.h"
#include "board/player_manager.h"
#include "encounters/boss_action_normal_mode.h"
#include "encounters/monkey_animation.h"
#include "encounters/monkey_manager.h"
#include "platform/core/instance.h"

namespace Zenthar {
namespace {

constexpr int32_t kCut = 150;
constexpr float kWakeSeconds = 1;

}  // namespace

platform::Ref<MonkeyAction_NormalMode> MonkeyAction_NormalMode::instance;

MonkeyAction_NormalMode::MonkeyAction_NormalMode() : AllyEncounter(kCut, kWakeSeconds, true) {}

void MonkeyAction_NormalMode::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void MonkeyAction_NormalMode::Action() {
    if (MonkeyAnimation* figure = monkeyManager ? monkeyManager->monkeyAnimation.get() : nullptr)
        figure->Phacui();
    if (PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr) hero->HeroIdle_1();
}

void MonkeyAction_NormalMode::ShowPanelFight() {
    if (PlayScreen* screen = PlayScreen::current.get())
        screen->ShowPanelFight(*this, BossAction_NomalMode::instance.get());
    // The strike stands outside the screen check, so it is made even when there is no play screen
    // to show it.
    StrikeBoss();
}

}  // namespace Zenthar
