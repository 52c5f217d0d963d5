/*
 * Dresses the figure and restarts its looping idle each time the object is enabled, so a weapon
 * changed meanwhile is picked up then; without a figure or skeleton nothing happens.
 */
#include "menus/hero_home_anim_controller.h"

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/core/instance.h"
#include "progress/variable_system.h"

namespace Zenthar {

platform::Ref<HeroHomeAnimController> HeroHomeAnimController::instance;

void HeroHomeAnimController::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void HeroHomeAnimController::SetHeroAnimIdle() {
    platform::SkeletonAnimation* figure = skeletonAnimation.get();
    if (!figure || !figure->skeleton()) return;
    figure->skeleton()->SetAttachment(slotHand_L, VariableSystem::_Wepon());
    figure->animationState()->SetAnimation(0, heroAnimIdle, true);
}

}  // namespace Zenthar
