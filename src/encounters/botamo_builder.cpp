/*
 * Builds the brawler on its node from the encounter's JSON values: a trigger object with its
 * Botamo component, a figure, the animation component, and the properties that hold the power, its
 * label and a link to the animation.
 */
#include "encounters/botamo_builder.h"

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "board/power_label.h"
#include "encounters/botamo_animation.h"
#include "encounters/botamo_properties.h"
#include "encounters/encounter_parts.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/text_mesh.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.4f;
constexpr float kLabelHeight = 1.62f;
constexpr int kFigureOrder = 9;

}  // namespace

void BuildBotamo(const EncounterData& encounter, const Locate& node, platform::Transform& root) {
    platform::JsonFields fields(encounter.values, "", "");
    const BotamoValues values = ReadBotamoValues(fields);

    platform::GameObject* object = CreateEncounterObject("Botamo", node, root, kTriggerRadius);
    object->AddComponent<Botamo>();

    AddFigure(*object, "figures/botamo", kFigureOrder);
    auto* animation = object->AddComponent<BotamoAnimation>();
    // BotamoAnimation hands these strings to SetAnimation unchanged, so they have to match the
    // animation names in the figure.
    animation->botamoIdle = "botamoIdle";
    animation->botamoAttack = "botamoAttack";
    animation->botamoDie = "botamoDie";
    animation->botamoWin = "botamoWin";
    animation->botamoShock = "botamoShock";
    animation->botamoRun = "botamoRun";

    auto* properties = object->AddComponent<BotamoProperties>();
    properties->txtamount = AddPowerLabel(*object, kLabelHeight);
    // Follows the label's creation, so that the starting power can appear on it.
    properties->SetAmount(values.power);
    properties->botamoAnim = animation;
}

}  // namespace Zenthar
