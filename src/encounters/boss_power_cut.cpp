/*
 * Applies an ally's strike to the boss at the front of the registry's list, with the power and the
 * red number handled separately so that a caller can do one without the other. Both do nothing
 * when the registry, the boss or the part they need is absent.
 */
#include "encounters/boss_power_cut.h"

#include <string>

#include "encounters/boss_animation.h"
#include "encounters/boss_manager.h"
#include "encounters/boss_properties.h"
#include "encounters/enemy_manager.h"
#include "platform/base/color.h"
#include "presentation/effect_power.h"

namespace Zenthar {
namespace {

const platform::Color kRed = platform::Color::FromBytes(230, 40, 40);

BossManager* FirstBoss(const EnemyManager* enemies) {
    if (!enemies || enemies->listBoss.empty()) return nullptr;
    return enemies->listBoss.front().get();
}

}  // namespace

void CutBossPower(const EnemyManager* enemies, int32_t amount) {
    BossManager* boss = FirstBoss(enemies);
    // A power of 500 cut by 150 becomes 350; the difference is not held at zero here.
    if (BossProperties* properties = boss ? boss->bossProperties.get() : nullptr)
        properties->SetAmount(properties->Amount() - amount);
}

void ShowBossCut(const EnemyManager* enemies, int32_t amount) {
    BossManager* boss = FirstBoss(enemies);
    BossAnimation* figure = boss ? boss->bossAnimation.get() : nullptr;
    if (figure && figure->effectPower)
        figure->effectPower->ShowPowerPlus("-" + std::to_string(amount), kRed);
}

}  // namespace Zenthar
