/*
 * Builds a boss on its node from the encounter's JSON values. The figure, pop-up and storm are
 * tied to the animation component, the label to the properties and the portrait to the action; the
 * manager comes last because it points at all three components. `root` has to carry the board's
 * EnemyManager, or the boss neither joins `listBoss` nor leaves it.
 */
#include "encounters/boss_builder.h"

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "board/power_label.h"
#include "encounters/boss_action_normal_mode.h"
#include "encounters/boss_animation.h"
#include "encounters/boss_manager.h"
#include "encounters/boss_properties.h"
#include "encounters/encounter_parts.h"
#include "encounters/enemy_manager.h"
#include "encounters/storm_builder.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "presentation/effect_power.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.4f;
constexpr float kLabelHeight = 1.9f;  // just over the crest
constexpr float kPopUpHeight = 2.5f;
/// The dark cloud's middle over the boss's feet: the lightning lands on its chest.
constexpr float kCloudHeight = 2.9f;
constexpr int kFigureOrder = 9;

void NameAnimations(BossAnimation& boss) {
    boss.idle = "idle";
    boss.attack = "attack";
    boss.die = "die";
    boss.win = "win";
    boss.run = "run";
    boss.shock = "shock";
    boss.thunder = "thunder";
    boss.banh = "banh";
    // The order counts: BossIdle loops element 0 and plays element 1 once.
    boss.Idle_Show = {"idle", "show"};
}

}  // namespace

void BuildBoss(const EncounterData& encounter, const Locate& node, platform::Transform& root) {
    platform::JsonFields fields(encounter.values, "", "");
    const BossValues values = ReadBossValues(fields);

    platform::GameObject* object = CreateEncounterObject("Boss", node, root, kTriggerRadius);
    AddFigure(*object, "figures/boss", kFigureOrder);
    auto* animation = object->AddComponent<BossAnimation>();
    NameAnimations(*animation);
    animation->effectPower = AddPowerPopUp(*object, kPopUpHeight);
    const Storm storm = BuildStorm(*object, kCloudHeight);
    // Stays hidden until TransformCloudBlack_0n switches it on.
    storm.cloud->SetActive(false);
    animation->cloudBlack = storm.cloud;
    animation->thunderParticle = storm.sparks;
    animation->thunderBoss = storm.lightning;

    auto* properties = object->AddComponent<BossProperties>();
    properties->txtamount = AddPowerLabel(*object, kLabelHeight);
    // Set after the label is attached, so that the label can show the starting power.
    properties->SetAmount(values.power);

    auto* action = object->AddComponent<BossAction_NomalMode>();
    action->sprBoss = platform::Sprite::Load("art/ui/portrait_boss");
    // The badge is the label's own object, so hiding `imgPower` for a duel hides the power number.
    // The label has to exist by now.
    action->imgPower = &properties->txtamount->gameObject();

    auto* manager = object->AddComponent<BossManager>();
    manager->enemyType = EnemyType::Boss;
    manager->bossProperties = properties;
    manager->bossAnimation = animation;
    manager->bossAction_NomalMode = action;
    // Set while building because BossManager::Start needs it to enter the boss in the list.
    manager->enemyManager = root.gameObject().GetComponent<EnemyManager>();
    // The action reaches the figure and the power only through this link; without it Strength
    // returns null and the figure does not move.
    action->bossManager = manager;
}

}  // namespace Zenthar
