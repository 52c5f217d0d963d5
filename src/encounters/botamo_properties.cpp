/*
 * Plays the brawler's side of a fight whose course EncounterFight runs: contact turns the figure
 * toward the hero and starts its attack, and the outcome arrives in Beaten or Won. Beaten counts
 * the kill and removes the object once the death has played; Won leaves the brawler standing and
 * only changes the hero's pose. The power is kept in `amount_`, with the label following it.
 */
#include "encounters/botamo_properties.h"

#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/power_label.h"
#include "encounters/botamo_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "progress/variable_system.h"

namespace Zenthar {
namespace {

// The brawler's contact, as it was authored, schedules a step it does not have; its
// Check_Amount decides instead, so that the fight ends.
constexpr FightCourse kCourse{kBrawlerRule, "Check_Amount", 2, "TimeDelayForDetroyPlayer"};

}  // namespace

platform::Ref<BotamoProperties> BotamoProperties::instance;

BotamoProperties::BotamoProperties() : EncounterFight(kCourse) {}

void BotamoProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) ShowPower(*txtamount, value);
}

void BotamoProperties::Awake() {
    platform::KeepFirstInstance(instance, this);
}

void BotamoProperties::Start() {
    if (botamoAnim) botamoAnim->BotamoIdle();
}

void BotamoProperties::StartAttack() {
    if (!botamoAnim) return;
    // The comparison is strict, so a hero at the same x leaves the figure unmirrored.
    if (PP) botamoAnim->SetFlipX(PP->transform().position().x > transform().position().x);
    botamoAnim->BotamoAttack();
}

std::optional<int32_t> BotamoProperties::Power() const {
    return amount_;
}

void BotamoProperties::Beaten(int32_t /*power*/) {
    // Without a figure the delay is 0, so the removal waits for no animation.
    const float dying = botamoAnim ? botamoAnim->BotamoDie() : 0;
    VariableSystem::SetSlayDragoned(VariableSystem::SlayDragoned() + 1);
    if (PP->playerAnim) PP->playerAnim->HeroWin();
    Invoke("TimeDelayForDetroyBoss", dying, [this] { TimeDelayForDetroyBoss(); });
}

void BotamoProperties::Won() {
    if (PP->playerAnim) PP->playerAnim->HeroLose();
}

void BotamoProperties::TimeDelayForDetroyBoss() {
    platform::Destroy(&gameObject());
}

}  // namespace Zenthar
