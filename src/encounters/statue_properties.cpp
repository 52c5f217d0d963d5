/*
 * Fills in the statue's steps of an ally encounter: waking, the fight scene and the return. The
 * constructor hands the base class the power to cut and the wake delay.
 */
#include "encounters/statue_properties.h"

#include "board/play_screen.h"
#include "board/player_animation.h"
#include "board/player_manager.h"
#include "encounters/boss_action_normal_mode.h"
#include "encounters/statue_gohan_anim.h"
#include "platform/core/instance.h"

namespace Zenthar {
namespace {

constexpr int32_t kCut = 100;
constexpr float kWakeSeconds = 0.75f;

}  // namespace

platform::Ref<StatueProperties> StatueProperties::instance;

StatueProperties::StatueProperties() : AllyEncounter(kCut, kWakeSeconds, false) {}

void StatueProperties::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void StatueProperties::Action() {
    if (StatueGohanAnim* figure = gohanAnim.get()) figure->UnLockStatue();
    if (PlayerAnimation* hero = PP ? PP->playerAnim.get() : nullptr) hero->HeroIdle_1();
}

void StatueProperties::ShowPanelFight() {
    // The boss pointer may be null here. StrikeBoss follows in any case, so the blow doesn't
    // depend on a screen being there to show it.
    if (PlayScreen* screen = PlayScreen::current.get())
        screen->ShowPanelFight(*this, BossAction_NomalMode::instance.get());
    StrikeBoss();
}

void StatueProperties::SceneEnded() {
    if (StatueGohanAnim* figure = gohanAnim.get()) figure->StatueGohanComeback();
}

}  // namespace Zenthar
