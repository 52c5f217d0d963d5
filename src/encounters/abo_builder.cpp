/*
 * Assembles a common enemy as one object under `root` from the values of an encounter. BuildAbo
 * reads the values, then adds the figure with its storm, the power with its label, the fight with
 * its disciples, and the manager. The manager comes last because it links the other parts, and the
 * fight then gets a link back to it. The EnemyManager is looked up on the root's object, so it has
 * to be there before this runs.
 */
#include "encounters/abo_builder.h"

#include <array>

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "board/power_label.h"
#include "encounters/abo_action_normal_mode.h"
#include "encounters/abo_animation.h"
#include "encounters/abo_manager.h"
#include "encounters/abo_properties.h"
#include "encounters/disciples_boss.h"
#include "encounters/encounter_parts.h"
#include "encounters/enemy_manager.h"
#include "encounters/storm_builder.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.35f;
constexpr float kLabelHeight = 1.62f;  // just over the horns
constexpr int kFigureOrder = 9;
constexpr float kDiscipleScale = 0.8f;
/// The dark cloud's middle over the enemy's feet: the lightning lands on its chest.
constexpr float kCloudHeight = 2.6f;
/// Where disciples stand around their leader, in world units.
constexpr std::array<platform::Vector3, 3> kDiscipleSpots{
    {{-0.7f, 0.15f, 0}, {0.7f, 0.15f, 0}, {0, 0.45f, 0}}};

DisciplesBoss* BuildDisciple(platform::Transform& leader, platform::Vector3 spot) {
    platform::GameObject* object = CreateFollower("DisciplesBoss", leader, spot, kDiscipleScale);
    // One below the leader's order, 8 against 9, so that the leader is drawn in front of its
    // disciples.
    AddFigure(*object, "figures/disciple", kFigureOrder - 1)
        ->animationState()
        ->SetAnimation(0, "Idle", true);
    auto* disciple = object->AddComponent<DisciplesBoss>();
    // Apart from `shock`, these names are capitalised, unlike the enemy's own; they have to match
    // the animations of the disciple figure.
    disciple->Idle = "Idle";
    disciple->Attack = "Attack";
    disciple->Die = "Die";
    disciple->Win = "Win";
    disciple->Run = "Run";
    disciple->shock = "shock";
    return disciple;
}

}  // namespace

void BuildAbo(const EncounterData& encounter, const Locate& node, platform::Transform& root) {
    platform::JsonFields fields(encounter.values, "", "");
    const AboValues values = ReadAboValues(fields);

    platform::GameObject* object = CreateEncounterObject("Abo", node, root, kTriggerRadius);

    AddFigure(*object, "figures/enemy", kFigureOrder)
        ->animationState()
        ->SetAnimation(0, "idle", true);
    auto* animation = object->AddComponent<AboAnimation>();
    animation->idle = "idle";
    animation->attack = "attack";
    animation->die = "die";
    animation->win = "win";
    animation->run = "run";
    animation->shock = "shock";
    // The enemy's cloud is never shown or hidden: it waits off the board to the right.
    const Storm storm = BuildStorm(*object, kCloudHeight);
    animation->cloudBlack = storm.cloud;
    animation->thunderParticle = storm.sparks;
    animation->animThunder = storm.lightning;

    auto* properties = object->AddComponent<AboProperties>();
    // The label is assigned before SetAmount runs, so it is already in place for the first amount.
    properties->txtamount = AddPowerLabel(*object, kLabelHeight);
    properties->SetAmount(values.power);

    auto* action = object->AddComponent<AboAction_NormalMode>();
    // Spots are taken in order: 2 disciples stand left and right of the leader, and a third stands
    // in the middle, 0.45 up. The table holds 3 spots, so `values.disciples` must be at most 3; 0
    // builds none.
    for (int i = 0; i < values.disciples; ++i)
        action->discipleEnemy.emplace_back(BuildDisciple(object->transform(), kDiscipleSpots[i]));

    auto* manager = object->AddComponent<AboManager>();
    manager->enemyType = EnemyType::Abo;
    manager->aboProperties = properties;
    manager->aboAnimation = animation;
    manager->aboAction_NormalMode = action;
    manager->enemyManager = root.gameObject().GetComponent<EnemyManager>();
    // The fight reaches its power, its figure and the enemy list through this link, so it must be
    // set before the first contact.
    action->aboManager = manager;
}

}  // namespace Zenthar
