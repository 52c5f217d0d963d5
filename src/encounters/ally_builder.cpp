/*
 * Assembles the two allies, the monkey and the statue, on a node: a trigger object, a figure, an
 * animation component given its animation names, and the component that handles contact. Both
 * builders pass that component through Wire, so `root` has to carry the board's EnemyManager for
 * the ally to find a boss. The monkey also gets a manager that points at its parts, while the
 * statue's properties component takes the contact itself.
 */
#include "encounters/ally_builder.h"

#include "board/player_manager.h"
#include "encounters/encounter_parts.h"
#include "encounters/enemy_manager.h"
#include "encounters/monkey_action_normal_mode.h"
#include "encounters/monkey_animation.h"
#include "encounters/monkey_manager.h"
#include "encounters/monkey_properties.h"
#include "encounters/statue_gohan_anim.h"
#include "encounters/statue_properties.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.4f;
constexpr int kFigureOrder = 9;

/// Wires an ally to its board: the registry whose boss it strikes, and the hero in advance.
void Wire(AllyEncounter& ally, platform::Transform& root) {
    // May come back null; CutBossPower and ShowBossCut accept that and do nothing.
    ally.enemyManager = root.gameObject().GetComponent<EnemyManager>();
    // Read once, so a hero who registers later is missing here until a contact sets `PP`.
    ally.PP = PlayerManager::instance;
}

}  // namespace

void BuildMonkey(const EncounterData& /*encounter*/, const Locate& node,
                 platform::Transform& root) {
    platform::GameObject* object = CreateEncounterObject("Monkey", node, root, kTriggerRadius);
    AddFigure(*object, "figures/monkey", kFigureOrder);
    auto* animation = object->AddComponent<MonkeyAnimation>();
    animation->gongKi = "GongKi";
    animation->idle = "Idle";
    animation->nhay = "Nhay";
    animation->skill_1 = "Skill_1";
    animation->skill_2 = "Skill_2";
    animation->skill_3 = "Skill_3";
    animation->win = "Win";
    animation->phaCui = "PhaCui";
    animation->cui = "Cui";
    auto* properties = object->AddComponent<MonkeyProperties>();
    auto* action = object->AddComponent<MonkeyAction_NormalMode>();
    // Has to come before the manager is filled, because the manager copies `enemyManager` from the
    // action.
    Wire(*action, root);

    auto* manager = object->AddComponent<MonkeyManager>();
    manager->monkeyProperties = properties;
    manager->monkeyAnimation = animation;
    manager->monkeyAction_NormalMode = action;
    manager->enemyManager = action->enemyManager;
    // The link back, so that the action can reach the figure and properties through its manager.
    action->monkeyManager = manager;
}

void BuildStatue(const EncounterData& /*encounter*/, const Locate& node,
                 platform::Transform& root) {
    platform::GameObject* object = CreateEncounterObject("Statue", node, root, kTriggerRadius);
    // The hero's arrival does not wait for a statue; the fight panel holds the taps.
    object->SetTag("Statue");
    AddFigure(*object, "figures/statue", kFigureOrder);
    auto* animation = object->AddComponent<StatueGohanAnim>();
    animation->gohanComeBack = "come_back";
    animation->gohanIdle = "idle";
    animation->gohanJumpOut = "jump_out";
    animation->unLock = "unlock";
    animation->LockIDle = "lock_idle";
    auto* statue = object->AddComponent<StatueProperties>();
    statue->gohanAnim = animation;
    Wire(*statue, root);
    object->AddComponent<StatueEffect>();
}

}  // namespace Zenthar
