/*
 * Plays the brawler's animations by name: idle, attack and run loop, the others play once, and
 * BotamoDie also returns its length so a caller can time what follows.
 */
#include "encounters/botamo_animation.h"

namespace Zenthar {

void BotamoAnimation::BotamoIdle() {
    SetAnimation(botamoIdle, true);
}

void BotamoAnimation::BotamoAttack() {
    SetAnimation(botamoAttack, true);
}

void BotamoAnimation::BotamoRun() {
    SetAnimation(botamoRun, true);
}

float BotamoAnimation::BotamoDie() {
    SetAnimation(botamoDie, false);
    return AnimationLength(botamoDie);
}

void BotamoAnimation::BotamoWin() {
    SetAnimation(botamoWin, false);
}

void BotamoAnimation::BotamoShock() {
    SetAnimation(botamoShock, false);
}

}  // namespace Zenthar
