#include "economy/save_coin.h"
#include "menus/change_bg.h"
#include "menus/hero_home_anim_controller.h"
#include "menus/logo_home_anim_controller.h"
#include "menus/panel_achievement.h"
#include "menus/panel_daily_gift.h"
#include "menus/panel_home_ui.h"
#include "menus/panel_setting.h"
#include "menus/popup_loading_lv.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/idle_object_ui.h"
#include "progress/custom_player_prefs.h"
#include "progress/game_manager.h"
#include "scenes/achievement_builder.h"
#include "scenes/coin_counter_builder.h"
#include "scenes/daily_gift_builder.h"
#include "scenes/dialogs_builder.h"
#include "scenes/hack_game_builder.h"
#include "scenes/level_select_builder.h"
#include "scenes/mode_buttons_builder.h"
#include "scenes/picture_warm_up.h"
#include "scenes/quit_dialog_builder.h"
#include "scenes/scene_services.h"
#include "scenes/scenes.h"
#include "scenes/settings_builder.h"
#include "scenes/ui_factory.h"
#include "scenes/weapon_screen_builder.h"

namespace Zenthar {
namespace {

constexpr const char* kHomeBackground = "art/backgrounds/home";

PopupLoadingLV* BuildLoadingPopup(platform::Transform& canvas, PanelHomeUI* home) {
    platform::RectTransform* panel = ui::CreateStretched("PopupLoadingLV", canvas);
    platform::Image* shade = ui::CreateImage("Shade", panel->transform(), "", {});
    shade->rectTransform()->Stretch();
    shade->SetColor(platform::Color::FromBytes(14, 18, 51, 200));
    auto* popup = panel->gameObject().AddComponent<PopupLoadingLV>();
    popup->slider = CreateLoadingBar(panel->transform());
    popup->txtLoading = ui::CreateText("txtLoading", panel->transform(), "0%", 56,
                                       {{0.5f, 0}, {0, 360}, {600, 90}});
    popup->panelHomeUI = home;
    if (PictureWarmUp::Wanted()) {
        auto* warmUp = panel->gameObject().AddComponent<PictureWarmUp>();
        warmUp->screenPicture = kHomeBackground;
        // Stored by the button that showed the popup.
        warmUp->level = [] { return CustomPlayerPrefs::GetInt("currentLevel"); };
    }
    panel->gameObject().SetActive(false);
    return popup;
}

/// A figure standing in the world at `position`, drawn over the background.
platform::SkeletonAnimation* CreateFigure(const std::string& name, const std::string& figure,
                                          platform::Vector3 position) {
    auto* object = platform::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* animation = object->AddComponent<platform::SkeletonAnimation>();
    animation->SetFigure(figure);
    animation->sortingOrder = 10;
    return animation;
}

constexpr platform::Vector2 kPlaySize{560, 196};
constexpr platform::Vector2 kPlateSize{440, 96};
/// Canvas units from the banner's edge to the play button, and from the button to the plate.
constexpr float kPlayGap = 60;
constexpr float kPlateGap = 30;
/// The play button, clear of the banner along the foot of the screen.
const ui::Place kPlay{{0.5f, 0}, {0, ui::kBannerClearance + kPlayGap + kPlaySize.y / 2}, kPlaySize};
/// The unlocked level on a dark plate above it, readable on the pale path behind.
const ui::Place kLevelPlate{
    {0.5f, 0}, {0, kPlay.position.y + kPlaySize.y / 2 + kPlateGap + kPlateSize.y / 2}, kPlateSize};

/// The unlocked level and the play button under it, at the foot of the screen.
void BuildLevelAndPlay(platform::Transform& panel, PanelHomeUI* home) {
    platform::Image* plate = ui::CreateImage("LevelPlate", panel, "", kLevelPlate);
    plate->SetColor(platform::Color::FromBytes(27, 31, 58, 170));
    plate->raycastTarget = false;
    platform::Text* level = ui::CreateText("txtLevelCurrent", plate->transform(), "", 68, {});
    level->rectTransform()->Stretch();
    level->bold = true;
    level->SetColor(platform::Color::FromBytes(255, 255, 255));
    home->txtLevelCurrent = level;
    platform::Button* play = ui::CreateButton("PanelHomeUI.OnClick_Start", panel, "art/ui/button",
                                              "", kPlay, [home] { home->OnClick_Start(); });
    platform::Text* label = ui::CreateLocalizedText("Text", play->transform(), Key::Start, 88, {});
    label->rectTransform()->Stretch();
    label->bold = true;
    label->SetColor(platform::Color::FromBytes(39, 48, 79));
}

/// The cross-promotion icon in the other top corner, with the turning rays behind it.
void BuildMoreGames(platform::Transform& panel, PanelHomeUI* home) {
    platform::Image* rays =
        ui::CreateImage("img", panel, "art/push/light_rays_a", {{1, 1}, {-130, -130}, {250, 250}});
    rays->raycastTarget = false;
    home->img = rays;
    platform::Button* icon =
        ui::CreateButton("PanelHomeUI._OnClickMoregames", panel, "art/push/icon_placeholder", "",
                         {{1, 1}, {-130, -130}, {150, 150}}, [home] { home->_OnClickMoregames(); });
    home->imgIconGame = icon->GetComponent<platform::Image>();
}

constexpr platform::Vector2 kSideButton{170, 170};

/// A round icon button on one side of the home screen, `row` steps down from the top one.
platform::Button* CreateSideButton(const std::string& name, platform::Transform& panel,
                                   const std::string& icon, bool left, int row,
                                   std::function<void()> onClick) {
    const float x = left ? 130.0f : -130.0f;
    const float y = 270.0f - 210.0f * static_cast<float>(row);
    return ui::CreateIconButton(
        name, panel, icon, {{left ? 0.0f : 1.0f, 0.5f}, {x, y}, kSideButton}, std::move(onClick));
}

/// A red dot in the button's top corner, shown while something can be claimed there.
platform::Image* CreateDot(platform::Button& button) {
    platform::Image* dot = ui::CreateImage("imgNoti", button.transform(), "art/ui/dot",
                                           {{1, 1}, {-22, -22}, {52, 52}});
    dot->raycastTarget = false;
    return dot;
}

/// A button that pulses while its dot shows.
void AddPulse(platform::Button& button) {
    auto* pulse = button.gameObject().AddComponent<IdleObjectUI>();
    pulse->min = 0.92f;
    pulse->max = 1.08f;
    pulse->speed2 = 0.006f;
    pulse->SetEnabled(false);
}

/// The buttons beside the hero: level selection, the daily gift and achievements on the left;
/// settings and the weapon screen on the right.
void BuildSideButtons(platform::Transform& panel, PanelHomeUI* home) {
    CreateSideButton("PanelHomeUI.OnClick_SelectLV", panel, "art/ui/icon_levels", true, 0,
                     [home] { home->OnClick_SelectLV(); });
    platform::Button* daily =
        CreateSideButton("PanelHomeUI.OnClick_DailyGift", panel, "art/ui/icon_gift", true, 1,
                         [home] { home->OnClick_DailyGift(); });
    AddPulse(*daily);
    home->btnDaily = daily;
    home->imgNotiDaily = CreateDot(*daily);
    platform::Button* achievement =
        CreateSideButton("PanelHomeUI.OnClick_Achievement", panel, "art/ui/icon_trophy", true, 2,
                         [home] { home->OnClick_Achievement(); });
    AddPulse(*achievement);
    home->btnAchievement = achievement;
    home->imgNotiAchievement = CreateDot(*achievement);
    CreateSideButton("PanelHomeUI.OnClick_Setting", panel, "art/ui/icon_settings", false, 0,
                     [home] { home->OnClick_Setting(); });
    CreateSideButton("PanelHomeUI.OnClick_ShopWeaponHero", panel, "art/ui/icon_weapons", false, 1,
                     [home] { home->OnClick_ShopWeaponHero(); });
}

void BuildHomeLook() {
    auto* logo = CreateFigure("Logo", "figures/logo", {0, 2.6f, 0});
    logo->gameObject().AddComponent<LogoHomeAnimController>()->skeletonAnimation = logo;
    // Its feet above the level plate.
    auto* hero = CreateFigure("Hero", "figures/hero", {0, -2.1f, 0});
    hero->transform().SetLocalScale({1.4f, 1.4f, 1});
    hero->gameObject().AddComponent<HeroHomeAnimController>()->skeletonAnimation = hero;
}

}  // namespace

void BuildHomeScene() {
    CreateSceneServices();
    CreateRemoteConfig();
    platform::GameObject::Create("Game_Manager")->AddComponent<Game_Manager>();
    platform::GameObject* camera = CreateMainCamera();
    platform::GameObject* background = CreateSprite("Background", kHomeBackground, {0, 0, 0});
    // Authored to the camera's full height; ChangeBG picks its width for the screen's shape.
    background->GetComponent<platform::SpriteRenderer>()->SetSize({5.625f, 10});
    background->AddComponent<ChangeBG>()->MainCam = camera->GetComponent<platform::Camera>();
    BuildHomeLook();

    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
    platform::RectTransform* homePanel = ui::CreateStretched("PanelHomeUI", canvas->transform());
    auto* home = homePanel->gameObject().AddComponent<PanelHomeUI>();
    home->isShow = true;
    BuildLevelAndPlay(homePanel->transform(), home);
    home->Coin = BuildCoinCounter(homePanel->transform());
    BuildMoreGames(homePanel->transform(), home);
    BuildSideButtons(homePanel->transform(), home);
    home->dailyGift = BuildDailyGift(canvas->transform(), *home);
    home->panelHackGame = BuildHackGame(canvas->transform(), *home);
    home->panelChoseWeaponHero = BuildWeaponScreen(canvas->transform(), *home);
    home->achievement = BuildAchievementPanel(canvas->transform(), *home);
    BuildModeButtons(homePanel->transform(), *home);
    home->panelSelectLV = BuildLevelSelect(canvas->transform(), *home);
    home->panelCommingSoon = BuildComingSoon(canvas->transform(), *home);
    home->panelSetting = BuildSettingPanel(canvas->transform(), *home);
    home->popupLoadingLV = BuildLoadingPopup(canvas->transform(), home);
    BuildSaveRecovery(canvas->transform());
    BuildQuitDialog(canvas->transform(), *home);
}

}  // namespace Zenthar
