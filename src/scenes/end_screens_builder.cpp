#include "scenes/end_screens_builder.h"

#include <functional>
#include <string>

#include "flow/control_canvas.h"
#include "flow/panel_lose.h"
#include "flow/panel_win.h"
#include "platform/button.h"
#include "platform/color.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/skeleton_graphic.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/transform.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
constexpr float kHeroScale = 2.6f;

/// A dialog panel in the middle of the screen, hidden until shown.
platform::RectTransform* CreatePanel(const std::string& name, platform::Transform& canvas) {
    platform::RectTransform* root = ui::CreateStretched(name, canvas);
    ui::CreateImage("Frame", root->transform(), "art/ui/panel",
                    {{0.5f, 0.5f}, {0, -40}, {900, 1100}});
    root->gameObject().SetActive(false);
    return root;
}

platform::SkeletonGraphic* CreateHero(platform::Transform& panel, const std::string& animation) {
    platform::RectTransform* rect =
        ui::CreateRect("Hero", panel, {{0.5f, 0.5f}, {-150, -330}, {10, 10}});
    rect->transform().SetLocalScale({kHeroScale, kHeroScale, 1});
    auto* hero = rect->gameObject().AddComponent<platform::SkeletonGraphic>();
    hero->raycastTarget = false;
    hero->startingAnimation = animation;
    hero->startingLoop = true;
    hero->SetFigure("figures/hero");
    return hero;
}

platform::Text* CreateLabel(const std::string& name, platform::Transform& panel, float size,
                            float y) {
    platform::Text* text =
        ui::CreateText(name, panel, "", size, {{0.5f, 0.5f}, {0, y}, {800, 120}});
    text->bold = true;
    text->SetColor(kInk);
    return text;
}

platform::Button* CreateButton(const std::string& name, platform::Transform& panel, Key label,
                               platform::Vector2 at, std::function<void()> onClick) {
    platform::Button* button = ui::CreateButton(name, panel, "art/ui/button", "",
                                                {{0.5f, 0.5f}, at, {460, 160}}, std::move(onClick));
    platform::Text* text = ui::CreateLocalizedText("Text", button->transform(), label, 60, {});
    text->rectTransform()->Stretch();
    text->bold = true;
    text->SetColor(kInk);
    return button;
}

PanelWin* BuildWin(platform::Transform& canvas) {
    platform::RectTransform* root = CreatePanel("PanelWin", canvas);
    auto* win = root->gameObject().AddComponent<PanelWin>();
    platform::Transform& panel = root->transform();
    win->txtLevelCurrent = CreateLabel("txtLevelCurrent", panel, 96, 380);
    win->txtCoinGift = CreateLabel("txtCoinGift", panel, 84, 220);
    win->Hero = CreateHero(panel, "win");
    win->heroWin = {"win", "win_2"};
    win->slotHand_L = "slotHand_L";
    win->btnContinue = CreateButton("PanelWin.OnClick_Next", panel, Key::Continue, {0, -440},
                                    [win] { win->OnClick_Next(); });
    win->btnContinue->transform().SetLocalScale({0, 0, 1});
    platform::Button* video =
        ui::CreateButton("PanelWin.RewardedADS", panel, "art/ui/button", "",
                         {{0.5f, 0.5f}, {210, -140}, {320, 130}}, [win] { win->RewardedADS(); });
    win->btnRewardADS = video;
    win->txtRewardADS = CreateLabel("txtRewardADS", video->transform(), 56, 6);
    return win;
}

PanelLose* BuildLose(platform::Transform& canvas) {
    platform::RectTransform* root = CreatePanel("PanelLose", canvas);
    auto* lose = root->gameObject().AddComponent<PanelLose>();
    platform::Transform& panel = root->transform();
    lose->txtLevel = CreateLabel("txtLevel", panel, 96, 380);
    lose->Hero = CreateHero(panel, "lose");
    lose->heroAnimLose = "lose";
    lose->slotHand_L = "slotHand_L";
    lose->btnRePlay = CreateButton("PanelLose.OnClick_Reset", panel, Key::Restart, {0, -440},
                                   [lose] { lose->OnClick_Reset(); });
    lose->btnRePlay->gameObject().SetActive(false);
    // The screen hides it when it starts; it stands where a later layout may offer it.
    lose->btnSkip = ui::CreateIconButton("PanelLose.On_Click_Skip", panel, "art/ui/icon_skip",
                                         {{0.5f, 0.5f}, {300, -440}, {180, 140}},
                                         [lose] { lose->On_Click_Skip(); });
    return lose;
}

void BuildReplayAndHome(ControlCanvas& control, platform::Transform& canvas) {
    ui::CreateIconButton("ControlCanvas.OnClick_Reset", canvas, "art/ui/icon_replay",
                         {{0, 1}, {130, -110}, {200, 140}},
                         [&control] { control.OnClick_Reset(); });
    ui::CreateIconButton("ControlCanvas.OnClick_HomeUI", canvas, "art/ui/icon_home",
                         {{1, 1}, {-130, -110}, {200, 140}},
                         [&control] { control.OnClick_HomeUI(); });
}

}  // namespace

void BuildEndScreens(ControlCanvas& control) {
    platform::Transform& canvas = control.transform();
    platform::Image* backdrop = ui::CreateImage("imgCanvas", canvas, "", {});
    backdrop->rectTransform()->Stretch();
    backdrop->gameObject().SetActive(false);
    control.imgCanvas = backdrop;
    control.sprCanvas = {platform::Sprite::Load("art/ui/backdrop_win"),
                         platform::Sprite::Load("art/ui/backdrop_lose")};
    control.panelWin = BuildWin(canvas);
    control.panelLose = BuildLose(canvas);
    BuildReplayAndHome(control, canvas);
}

}  // namespace Zenthar
