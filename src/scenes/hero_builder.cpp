#include "scenes/hero_builder.h"

#include "board/locate.h"
#include "board/player_animation.h"
#include "board/player_manager.h"
#include "board/player_move.h"
#include "board/player_properties.h"
#include "platform/circle_collider_2d.h"
#include "platform/game_object.h"
#include "platform/rigidbody_2d.h"
#include "platform/skeleton_animation.h"
#include "platform/text_mesh.h"
#include "platform/transform.h"

namespace Zenthar {
namespace {

constexpr const char* kFigure = "figures/hero";
constexpr int kHeroOrder = 10;
constexpr float kPowerHeight = 1.9f;  // world units above the hero's feet
constexpr float kBodyRadius = 0.2f;

/// The hero figure's animations in their roles.
void NameAnimations(PlayerAnimation& hero) {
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

}  // namespace

PlayerProperties* BuildHero(const BoardData& board, Locate* start, platform::Transform& root) {
    auto* hero = platform::GameObject::Create("Player", &root);
    hero->SetTag("Player");
    hero->transform().SetLocalPosition({board.hero.pos.x, board.hero.pos.y, 0});

    auto* figure = hero->AddComponent<platform::SkeletonAnimation>();
    figure->SetFigure(kFigure);
    figure->sortingOrder = kHeroOrder;
    auto* animation = hero->AddComponent<PlayerAnimation>();
    NameAnimations(*animation);

    auto* label = platform::GameObject::Create("txtamount", &hero->transform());
    label->transform().SetLocalPosition({0, kPowerHeight, 0});
    auto* text = label->AddComponent<platform::TextMesh>();
    text->sortingOrder = kHeroOrder + 1;

    auto* properties = hero->AddComponent<PlayerProperties>();
    properties->txtamount = text;
    properties->playAnim = animation;
    properties->SetAmount(board.hero.power);

    // A kinematic body with a small trigger: it meets the nodes and what stands on them.
    auto* body = hero->AddComponent<platform::Rigidbody2D>();
    body->SetBodyType(platform::RigidbodyType2D::Kinematic);
    auto* touch = hero->AddComponent<platform::CircleCollider2D>();
    touch->SetRadius(kBodyRadius);
    touch->SetIsTrigger(true);
    auto* move = hero->AddComponent<PlayerMove>();
    move->playerAnim = animation;
    move->speed = board.hero.speed;
    move->locateCurrent = start;

    auto* manager = hero->AddComponent<PlayerManager>();
    manager->playerProperties = properties;
    manager->playerAnim = animation;
    return properties;
}

}  // namespace Zenthar
