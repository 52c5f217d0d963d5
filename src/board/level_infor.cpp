/*
 * Registers the board's root as the shared instance, then looks up the hero's figure and loops its
 * idle, doing nothing further at the first missing reference.
 */
#include "board/level_infor.h"

#include "platform/anim/animation_state.h"
#include "platform/core/instance.h"

namespace Zenthar {

platform::Ref<LevelInfor> LevelInfor::instance;

void LevelInfor::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void LevelInfor::Start() {
    PlayerProperties* player = Player.get();
    if (!player) return;
    Hero = player->gameObject().GetComponentInChildren<platform::SkeletonAnimation>();
    platform::SkeletonAnimation* hero = Hero.get();
    if (hero && hero->animationState()) hero->animationState()->SetAnimation(0, "idle", true);
}

}  // namespace Zenthar
