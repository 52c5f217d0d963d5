/*
 * Assembles a giant on its node from the encounter's values and ties its parts together. The
 * figure comes first, with its acid and storm, then the power and its label, then the fight, and
 * last the manager that refers to them all. Fight and manager point at each other: the fight
 * reaches figure, power and registry through the manager. The acid and the cloud are built hidden
 * and wait for the animation code to show them.
 */
#include "encounters/buyon_builder.h"

#include "board/encounter_kinds.h"
#include "board/locate.h"
#include "board/power_label.h"
#include "encounters/axit_anim.h"
#include "encounters/buyon_action_normal_mode.h"
#include "encounters/buyon_animation.h"
#include "encounters/buyon_manager.h"
#include "encounters/buyon_properties.h"
#include "encounters/encounter_parts.h"
#include "encounters/enemy_manager.h"
#include "encounters/storm_builder.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"

namespace Zenthar {
namespace {

constexpr float kTriggerRadius = 0.4f;
constexpr float kLabelHeight = 2.6f;  // just over the horn
// The acid is drawn one order higher, at 10, so that it lies over the figure.
constexpr int kFigureOrder = 9;
/// The dark cloud's middle over the giant's feet: the lightning lands on its chest.
constexpr float kCloudHeight = 3.4f;
/// The giant's mouth, from its feet, as it faces left.
constexpr platform::Vector3 kMouth{-0.3f, 1.7f, 0};

void NameAnimations(BuyonAnimation& giant) {
    giant.idle = "idle";
    giant.attack = "attack";
    giant.die = "die";
    giant.win = "win";
    giant.run = "run";
    giant.shock = "shock";
    giant.banh = "banh";
    // The order matters, as BuyonAnimation picks by index: "show" is the opening one, "idle_2" the
    // recurring one.
    giant.Idle_Show = {"idle_2", "show"};
}

/// The acid under a holder that mirrors it with the giant; hidden until the giant attacks.
AxitAnim* BuildAcid(platform::GameObject& giant) {
    // The holder sits at the giant's origin and the offset is on the acid below it. Mirroring the
    // holder in x therefore moves the acid from −0.3 to 0.3 as well as flipping it.
    platform::GameObject* holder = CreateFollower("Mouth", giant.transform(), {0, 0, 0}, 1);
    platform::GameObject* object = CreateFollower("Axit", holder->transform(), kMouth, 1);
    AddFigure(*object, "figures/axit", kFigureOrder + 1);
    auto* acid = object->AddComponent<AxitAnim>();
    acid->axitStart = "axitStart";
    object->SetActive(false);
    return acid;
}

}  // namespace

void BuildBuyon(const EncounterData& encounter, const Locate& node, platform::Transform& root) {
    platform::JsonFields fields(encounter.values, "", "");
    const BuyonValues values = ReadBuyonValues(fields);

    platform::GameObject* object = CreateEncounterObject("Buyon", node, root, kTriggerRadius);
    AddFigure(*object, "figures/buyon", kFigureOrder);
    auto* animation = object->AddComponent<BuyonAnimation>();
    NameAnimations(*animation);
    animation->axitAnim = BuildAcid(*object);
    // The holder is found as the acid's direct parent; another object put between them would be
    // mirrored in its place.
    animation->mouth = &animation->axitAnim->transform().parent()->gameObject();
    const Storm storm = BuildStorm(*object, kCloudHeight);
    storm.cloud->SetActive(false);
    animation->cloudBlack = storm.cloud;
    animation->thunderParticle = storm.sparks;
    animation->thunderBuyon = storm.lightning;

    auto* properties = object->AddComponent<BuyonProperties>();
    properties->txtamount = AddPowerLabel(*object, kLabelHeight);
    // The label is attached before the amount is set, because SetAmount writes only to a label
    // that is already there.
    properties->SetAmount(values.power);

    auto* action = object->AddComponent<BuyonAction_NormalMode>();
    action->sprbuyon = platform::Sprite::Load("art/ui/portrait_buyon");
    // This is the label's own object, so hiding the badge hides the power's text.
    action->imgPower = &properties->txtamount->gameObject();

    auto* manager = object->AddComponent<BuyonManager>();
    manager->enemyType = EnemyType::Buyon;
    manager->buyonProperties = properties;
    manager->buyonAnimation = animation;
    manager->buyonAction_NormalMode = action;
    // The registry is looked up on the board's root. A giant without one never joins a list, and
    // its defeat cannot win the level.
    manager->enemyManager = root.gameObject().GetComponent<EnemyManager>();
    action->buyonManager = manager;
}

}  // namespace Zenthar
