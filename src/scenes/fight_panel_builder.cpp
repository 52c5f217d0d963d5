#include "scenes/fight_panel_builder.h"

#include <string>

#include "encounters/panel_fight.h"
#include "flow/control_canvas.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/fight_panel_effects.h"
#include "scenes/fight_panel_fire.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr float kFigureScale = 2.8f;
// Figure units to the figure object's own units (one figure unit is 100 canvas units, as
// pictures are drawn).
constexpr float kFigureUnit = 100;
// Where the allies start, left of the boss; the monkey leaps from here and the charging statue
// runs from here.
constexpr float kAllyX = -300;
constexpr float kBossX = 300;
constexpr float kStatueX = -330;
// Where the fan scene's fire burns, in front of the hero.
constexpr float kFireX = 480;
// A night arena, turning to a dusky red as the fight goes on.
constexpr platform::Color kArena = platform::Color::FromBytes(24, 28, 54, 250);
constexpr platform::Color kFightTint = platform::Color::FromBytes(96, 32, 44, 250);

// The figures' bodies, in canvas units. The boss's body covers its front; the chargers' bodies
// are bands at belly height that reach just into it where the scenes end their runs (the
// statue at PanelFight::kChargeX, the monkey at PanelFight::kMonkeyLandX), so a blow lands
// there. Those bands stay well below the board's part of the world, which the panel shares.
constexpr float kBossFront = kBossX - 120;
constexpr float kBossBodyWidth = 240;
constexpr float kBossBodyHeight = 300;
constexpr float kReach = 6;
constexpr float kBandBottom = 150;
constexpr float kBandHeight = 70;

/// A figure of the panel standing on the ground at `x`, playing `animation`.
platform::SkeletonGraphic* CreateFigure(platform::Transform& panel, const std::string& name,
                                        const std::string& figure, float x,
                                        const std::string& animation) {
    platform::RectTransform* rect =
        ui::CreateRect(name, panel, {{0.5f, 0.5f}, {x, kFightGroundY}, {10, 10}});
    rect->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
    auto* graphic = rect->gameObject().AddComponent<platform::SkeletonGraphic>();
    graphic->raycastTarget = false;
    graphic->startingAnimation = animation;
    graphic->startingLoop = true;
    graphic->SetFigure(figure);
    return graphic;
}

/// Gives `figure` a body: a box from `left` to `right` and from `bottom` to `top`
/// canvas units about its feet. A body moved only by its transform is dynamic and weightless,
/// since two bodies that are not dynamic never touch; the boss stands still for the blows.
void AddBody(platform::SkeletonGraphic& figure, platform::RigidbodyType2D type, float left,
             float right, float bottom, float top) {
    platform::GameObject& object = figure.gameObject();
    auto* body = object.AddComponent<platform::Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(0);
    auto* box = object.AddComponent<platform::BoxCollider2D>();
    box->SetSize({(right - left) / kFigureScale, (top - bottom) / kFigureScale});
    box->SetOffset({(left + right) / 2 / kFigureScale, (bottom + top) / 2 / kFigureScale});
}

/// A charger tagged `tag`: a band from `back` behind it to just inside the boss's front when
/// it stands at `x`.
void AddChargerBody(platform::SkeletonGraphic& figure, const std::string& tag, float x,
                    float back) {
    figure.gameObject().SetTag(tag);
    AddBody(figure, platform::RigidbodyType2D::Dynamic, -back, kBossFront + kReach - x, kBandBottom,
            kBandBottom + kBandHeight);
}

/// The boss's body, with what plays the blows it takes.
BossInFight* AddBossBody(platform::SkeletonGraphic& boss) {
    AddBody(boss, platform::RigidbodyType2D::Kinematic, kBossFront - kBossX,
            kBossFront - kBossX + kBossBodyWidth, 0, kBossBodyHeight);
    return boss.gameObject().AddComponent<BossInFight>();
}

}  // namespace

void BuildFightPanel(ControlCanvas& canvas) {
    platform::RectTransform* root = ui::CreateStretched("PanelFight", canvas.transform());
    // The backdrop takes every tap while a scene plays.
    platform::Image* background = ui::CreateImage("changeColorImgBG", root->transform(), "", {});
    background->rectTransform()->Stretch();
    background->SetColor(kArena);
    // Everything in front of the backdrop, which the screen shake shakes.
    platform::Transform& content = ui::CreateStretched("content", root->transform())->transform();
    platform::Image* ground = ui::CreateDecoration(
        "ground", content, "", {{0.5f, 0.5f}, {0, kFightGroundY - 40}, {1080, 80}});
    ground->SetColor(platform::Color::FromBytes(58, 44, 40));

    auto* panel = root->gameObject().AddComponent<PanelFight>();
    panel->changeColorImgBG = background;
    panel->endColor = kFightTint;
    panel->breakLane = CreateCrackedGround(content);
    panel->particleSmoke = CreateStatueDust(content);
    panel->bossProperties = CreateFigure(content, "bossProperties", "figures/boss", kBossX, "idle");
    BossInFight* blows = AddBossBody(*panel->bossProperties);
    panel->player = CreateFigure(content, "player", "figures/hero", kAllyX, "idle_fan");
    auto* blade = panel->player->gameObject().AddComponent<SetSlotPlayer>();
    blade->Hero = panel->player;
    blade->slotHand_L = "slotHand_L";
    blade->isRandom = true;
    panel->animFire = CreateFanFire(panel->player->transform(), kFigureScale, kFireX);
    panel->skeletonMonkey =
        CreateFigure(content, "skeletonMonkey", "figures/monkey", kAllyX, panel->idle);
    AddChargerBody(*panel->skeletonMonkey, "Monkey", PanelFight::kMonkeyLandX, 60);
    panel->statueProterties =
        CreateFigure(content, "statueProterties", "figures/statue", kStatueX, "idle_tuong_unlook");
    panel->statueProterties_1 =
        CreateFigure(content, "statueProterties_1", "figures/statue", kStatueX, "attack");
    AddChargerBody(*panel->statueProterties_1, "Statue", PanelFight::kChargeX, 90);
    panel->particleSmoke_Monkey = CreateMonkeyDust(content);
    // The allies show only in their own scenes.
    panel->skeletonMonkey->gameObject().SetActive(false);
    panel->statueProterties_1->gameObject().SetActive(false);
    // Over every figure, where the blows land.
    blows->listHit = CreateHitSparks(content);
    panel->sheakScreen = CreateScreenShake(root->transform(), content);
    root->gameObject().SetActive(false);
    canvas.panelFight = panel;
}

}  // namespace Zenthar
