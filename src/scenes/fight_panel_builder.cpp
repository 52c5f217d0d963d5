#include "scenes/fight_panel_builder.h"

#include <string>

#include "encounters/panel_fight.h"
#include "flow/control_canvas.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr float kFigureScale = 2.8f;
constexpr float kGroundY = -260;
// Where the allies start, left of the boss; the monkey leaps from here and the charging statue
// runs from here.
constexpr float kAllyX = -300;
constexpr float kBossX = 300;
constexpr float kStatueX = -330;
// A night arena, turning to a dusky red as the fight goes on.
constexpr platform::Color kArena = platform::Color::FromBytes(24, 28, 54, 250);
constexpr platform::Color kFightTint = platform::Color::FromBytes(96, 32, 44, 250);

/// A figure of the panel standing on the ground at `x`, playing `animation`.
platform::SkeletonGraphic* CreateFigure(platform::Transform& panel, const std::string& name,
                                        const std::string& figure, float x,
                                        const std::string& animation) {
    platform::RectTransform* rect =
        ui::CreateRect(name, panel, {{0.5f, 0.5f}, {x, kGroundY}, {10, 10}});
    rect->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
    auto* graphic = rect->gameObject().AddComponent<platform::SkeletonGraphic>();
    graphic->raycastTarget = false;
    graphic->startingAnimation = animation;
    graphic->startingLoop = true;
    graphic->SetFigure(figure);
    return graphic;
}

}  // namespace

void BuildFightPanel(ControlCanvas& canvas) {
    platform::RectTransform* root = ui::CreateStretched("PanelFight", canvas.transform());
    // The backdrop takes every tap while a scene plays.
    platform::Image* background = ui::CreateImage("changeColorImgBG", root->transform(), "", {});
    background->rectTransform()->Stretch();
    background->SetColor(kArena);
    platform::Image* ground = ui::CreateDecoration("breakLane", root->transform(), "",
                                                   {{0.5f, 0.5f}, {0, kGroundY - 40}, {1080, 80}});
    ground->SetColor(platform::Color::FromBytes(58, 44, 40));

    auto* panel = root->gameObject().AddComponent<PanelFight>();
    panel->changeColorImgBG = background;
    panel->endColor = kFightTint;
    panel->breakLane = &ground->gameObject();
    panel->bossProperties =
        CreateFigure(root->transform(), "bossProperties", "figures/boss", kBossX, "idle");
    panel->bossProperties->gameObject().AddComponent<BossInFight>();
    panel->player = CreateFigure(root->transform(), "player", "figures/hero", kAllyX, "idle_fan");
    auto* blade = panel->player->gameObject().AddComponent<SetSlotPlayer>();
    blade->Hero = panel->player;
    blade->slotHand_L = "slotHand_L";
    blade->isRandom = true;
    panel->skeletonMonkey =
        CreateFigure(root->transform(), "skeletonMonkey", "figures/monkey", kAllyX, panel->idle);
    panel->statueProterties = CreateFigure(root->transform(), "statueProterties", "figures/statue",
                                           kStatueX, "idle_tuong_unlook");
    panel->statueProterties_1 =
        CreateFigure(root->transform(), "statueProterties_1", "figures/statue", kStatueX, "attack");
    root->gameObject().SetActive(false);
    canvas.panelFight = panel;
}

}  // namespace Zenthar
