/*
 * Builds a ghost encounter on the board from its JSON values. The leader's object carries the
 * figure, power, fight, manager and registry entry, while the other ghosts are followers with a
 * figure only. The parts are created first and then linked to one another by reference, the fight
 * and the manager in both directions.
 */
#include "encounters/obake_builder.h"

#include <array>

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "board/power_label.h"
#include "encounters/abo_manager.h"
#include "encounters/encounter_parts.h"
#include "encounters/enemy_manager.h"
#include "encounters/obake_action_normal_mode.h"
#include "encounters/obake_animation.h"
#include "encounters/obake_manager.h"
#include "encounters/obake_properties.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.35f;
constexpr float kLabelHeight = 1.6f;  // just over the leader's head
constexpr int kFigureOrder = 9;
constexpr float kGhostScale = 0.7f;
/// Where the ghosts of a group float around their leader, in world units.
constexpr std::array<platform::Vector3, 3> kGhostSpots{
    {{-0.7f, 0.35f, 0}, {0.7f, 0.35f, 0}, {0, 0.8f, 0}}};

// The names set here are the animations ObakeAnimation plays, so they must match those in the
// figure's data.
ObakeAnimation* AddGhost(platform::GameObject& object, int order) {
    AddFigure(object, "figures/obake", order);
    auto* ghost = object.AddComponent<ObakeAnimation>();
    ghost->obakeDie = "obakeDie";
    ghost->obakeAttack = "obakeAttack";
    ghost->obakeIdle = "obakeIdle";
    ghost->obakeIdle_2 = "obakeIdle_2";
    ghost->obakeIdle_Banh = "obakeIdle_Banh";
    ghost->obakeWin = "obakeWin";
    return ghost;
}

}  // namespace

void BuildObake(const EncounterData& encounter, const Locate& node, platform::Transform& root) {
    platform::JsonFields fields(encounter.values, "", "");
    const ObakeValues values = ReadObakeValues(fields);

    platform::GameObject* object = CreateEncounterObject("Obake", node, root, kTriggerRadius);

    ObakeAnimation* leader = AddGhost(*object, kFigureOrder);
    auto* properties = object->AddComponent<ObakeProperties>();
    // The label must be set before SetAmount, which writes the number only to a label that is
    // already there.
    properties->txtAmount = AddPowerLabel(*object, kLabelHeight);
    properties->SetAmount(values.power);

    auto* action = object->AddComponent<ObakeAction_NormalMode>();
    action->CanvasHP = &properties->txtAmount->gameObject();
    // Each ghost takes the spot of its index, so values.ghosts may be at most 3, the size of
    // kGhostSpots. With 2 ghosts the left and right spots are filled and the one above the leader
    // stays free.
    for (int i = 0; i < values.ghosts; ++i) {
        platform::GameObject* ghost =
            CreateFollower("Obake group", object->transform(), kGhostSpots[i], kGhostScale);
        // Followers get order 8 against the leader's 9.
        action->listObake.emplace_back(AddGhost(*ghost, kFigureOrder - 1));
    }

    auto* manager = object->AddComponent<ObakeManager>();
    manager->enemyType = EnemyType::Obake;
    manager->obakeAction_NormalMode = action;
    manager->obakeAnimation = leader;
    manager->obakeProperties = properties;
    action->obakeManager = manager;
    // Its entry in the registry of enemies that a KillAllEnemy mission counts.
    auto* entry = object->AddComponent<AboManager>();
    entry->enemyType = EnemyType::Obake;
    // The EnemyManager is looked up on the root's own object, so root must be the one that carries
    // it.
    entry->enemyManager = root.gameObject().GetComponent<EnemyManager>();
    action->aboManager = entry;
}

}  // namespace Zenthar
