/*
 * Builds one Botamo encounter on a board node: a tagged trigger object with its skeleton figure,
 * animation names and power label. The power is read from the encounter's values and shown through
 * BotamoProperties, which also gets the animation component.
 */
#include "scenes/botamo_builder.h"

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "encounters/botamo_animation.h"
#include "encounters/botamo_properties.h"
#include "platform/circle_collider_2d.h"
#include "platform/game_object.h"
#include "platform/skeleton_animation.h"
#include "platform/text_mesh.h"
#include "platform/transform.h"
#include "scenes/figure_label.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.4f;
constexpr int kFigureOrder = 9;

}  // namespace

void BuildBotamo(const EncounterData& encounter, const Locate& node, platform::Transform& root) {
    platform::JsonFields fields(encounter.values, "", "");
    const BotamoValues values = ReadBotamoValues(fields);

    auto* object = platform::GameObject::Create("Botamo", &root);
    object->SetTag("Enemy");
    // The node's world position is copied once. The object hangs under `root`, not under the node,
    // so it would not follow if the node moved later.
    object->transform().SetPosition(node.transform().position());
    auto* trigger = object->AddComponent<platform::CircleCollider2D>();
    trigger->SetRadius(kTriggerRadius);
    trigger->SetIsTrigger(true);
    object->AddComponent<Botamo>();

    auto* figure = object->AddComponent<platform::SkeletonAnimation>();
    figure->SetFigure("figures/botamo");
    figure->sortingOrder = kFigureOrder;
    auto* animation = object->AddComponent<BotamoAnimation>();
    animation->botamoIdle = "botamoIdle";
    animation->botamoAttack = "botamoAttack";
    animation->botamoDie = "botamoDie";
    animation->botamoWin = "botamoWin";
    animation->botamoShock = "botamoShock";
    animation->botamoRun = "botamoRun";

    // The label is attached before SetAmount, so the starting power has a text to appear in.
    auto* properties = object->AddComponent<BotamoProperties>();
    properties->txtamount = AddPowerLabel(*object);
    properties->SetAmount(values.power);
    properties->botamoAnim = animation;
}

}  // namespace Zenthar
