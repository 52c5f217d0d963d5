/*
 * Assembles the hero from the board's data as one game object carrying his figure, animations,
 * power number, touch body, walk and manager, then stands his companions around him. The
 * components find each other through plain pointers, so the order of creation matters: the
 * animation comes before the properties, the walk and the manager that point to it, and the
 * manager before the companions. Companions are placed under the same root as the hero, not under
 * him, so his transform does not carry them along.
 */
#include "scenes/hero_builder.h"

#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_move.h"
#include "board/player_properties.h"
#include "board/power_label.h"
#include "board/swan_disciples.h"
#include "encounters/enemy_manager.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "presentation/effect_power.h"

namespace Zenthar {
namespace {

constexpr const char* kFigure = "figures/hero";
// Companions are drawn one step below this, so the hero covers them where they overlap.
constexpr int kHeroOrder = 10;
// World units above the hero's feet: his number just over his hair, and the pop-up starting
// just over his number.
constexpr float kLabelHeight = 1.76f;
// Leaves 0.69 units between the foot of the number's place at 1.76 and the pop-up's start.
constexpr float kPopUpHeight = 2.45f;
constexpr float kBodyRadius = 0.2f;
constexpr float kPickUpHeight = 0.8f;
// Distance between neighbours on one side, and from the hero to the first on each side.
constexpr float kCompanionSpacing = 0.55f;

/// The hero figure's animations in their roles.
void NameAnimations(PlayerAnimation& hero) {
    // These strings must match the names inside the hero's figure, and a list gives several
    // animations for one role. A renamed animation in the figure has to be changed here too.
    hero.fire = "fire";
    hero.fireDie = "fire_die";
    hero.heroAnimaAttack = {"attack_1", "attack_2", "attack_3"};
    hero.heroAttack_Trident = {"attack_trident_1", "attack_trident_2", "attack_trident_3"};
    hero.heroAttack_Punch = {"attack_punch_1", "attack_punch_2", "attack_punch_3"};
    hero.heroAttack_Whis = {"attack_staff_1", "attack_staff_2", "attack_staff_3"};
    hero.heroRescureOlong = "rescue";
    hero.heroIdle = "idle";
    hero.idle_CamQuat = "idle_fan";
    hero.heroAnimLose = {"lose", "lose_2"};
    hero.getItem = "get_item";
    hero.heroGetFan = "get_fan";
    hero.blow = "blow";
    hero.heroRun = {"run", "run_2"};
    hero.heroAnimWin = {"win", "win_2"};
    hero.slotHand_L = "slotHand_L";
}

/// A companion standing beside the hero's start, a little behind him.
void BuildCompanion(platform::Transform& root, PlayerManager& hero, platform::Vector2 heroAt,
                    int index) {
    auto* object = platform::GameObject::Create("SwanDisciples", &root);
    // Even indexes go left and odd ones right, and each pair stands one spacing further out: 0 and
    // 1 at 0.55 either side, 2 and 3 at 1.1.
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    object->transform().SetPosition(
        {heroAt.x + side * kCompanionSpacing * static_cast<float>(index / 2 + 1), heroAt.y - 0.1f,
         0});
    auto* figure = object->AddComponent<platform::SkeletonAnimation>();
    figure->SetFigure("figures/companion");
    figure->sortingOrder = kHeroOrder - 1;
    auto* companion = object->AddComponent<SwanDisciples>();
    // Ties the companion to the hero's manager, which must therefore outlive it or be cleared
    // first.
    companion->playerManager = &hero;
    companion->discipleIdle = "idle";
    companion->discipleRun = {"run"};
    companion->discipleAnimaAttack = {"attack", "attack_2"};
    companion->discipleAnimWin = {"win"};
    companion->discipleAnimLose = {"lose"};
    companion->discipleAnimFire = "fire";
    companion->slotHand_L = "slotHand_L";
    companion->nameAttachSword = "kiem";
}

}  // namespace

// Returns the properties as the caller's way to the hero; the other components sit on the same
// object.
PlayerProperties* BuildHero(const BoardData& board, HeroPeers peers, Locate* start,
                            platform::Transform& root) {
    auto* hero = platform::GameObject::Create("Player", &root);
    hero->SetTag("Player");
    // The place comes from the board's data while the walk begins at `start`, and nothing here
    // compares them, so the caller must pass the node at that position.
    hero->transform().SetLocalPosition({board.hero.pos.x, board.hero.pos.y, 0});

    auto* figure = hero->AddComponent<platform::SkeletonAnimation>();
    figure->SetFigure(kFigure);
    figure->sortingOrder = kHeroOrder;
    auto* animation = hero->AddComponent<PlayerAnimation>();
    NameAnimations(*animation);

    animation->effectPower = AddPowerPopUp(*hero, kPopUpHeight);
    // Where what he collects flies to: his chest.
    auto* pickUp = platform::GameObject::Create("PosItemMoveTo", &hero->transform());
    // A child of the hero, so items fly to where he is now, not to where he started.
    pickUp->transform().SetLocalPosition({0, kPickUpHeight, 0});
    animation->PosItemMoveTo = pickUp;
    auto* properties = hero->AddComponent<PlayerProperties>();
    properties->txtamount = AddPowerLabel(*hero, kLabelHeight);
    properties->playAnim = animation;
    // Comes after the label and animation are assigned, so both are in place when the first amount
    // arrives.
    properties->SetAmount(board.hero.power);

    // A weightless body with a small trigger: it meets the nodes and what stands on them. It
    // must be dynamic, since the physics pairs a standing collider only with a dynamic body;
    // the walk moves it, nothing pushes it.
    auto* body = hero->AddComponent<platform::Rigidbody2D>();
    body->SetGravityScale(0);
    auto* touch = hero->AddComponent<platform::CircleCollider2D>();
    // Makes the touch area 0.4 units across, centred on the object's origin at his feet.
    touch->SetRadius(kBodyRadius);
    touch->SetIsTrigger(true);
    auto* move = hero->AddComponent<PlayerMove>();
    move->playerAnim = animation;
    move->speed = board.hero.speed;
    move->locateCurrent = start;
    // This address and the next are kept after the function returns, though `peers` itself is a
    // by-value parameter. `HeroPeers` must therefore hold references, and the map and enemy
    // manager must outlive the walk.
    move->map = &peers.map;
    move->enemyManager = &peers.enemies;

    // Added last of the hero's components, once the properties and animation it points to exist.
    auto* manager = hero->AddComponent<PlayerManager>();
    manager->playerProperties = properties;
    manager->playerAnim = animation;
    manager->sprHero = platform::Sprite::Load("art/ui/portrait_hero");

    // A count of zero builds none. Each companion is placed from the board's start position, not
    // from the hero's transform.
    for (int i = 0; i < board.hero.companions; ++i)
        BuildCompanion(root, *manager, board.hero.pos, i);
    return properties;
}

}  // namespace Zenthar
