#include "menus/hero_home_anim_controller.h"

#include "flow/variable_system.h"
#include "platform/animation_state.h"
#include "platform/instance.h"
#include "platform/skeleton.h"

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
