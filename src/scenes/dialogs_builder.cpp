/*
 * Assembles the rating, no-network and save-recovery dialogs and connects their taps to the
 * components that run them. Each builder makes a shaded panel, adds its component, hangs popups
 * and texts beneath it and stores pointers to them in the component's fields. The tap handlers
 * hold plain pointers or references to those components, so a component must live as long as the
 * buttons under its panel. BuildDialogs runs the builders from the lowest dialog to the topmost.
 */
#include "scenes/dialogs_builder.h"

#include <string>

#include "flow/control_canvas.h"
#include "localization/localized_text.h"
#include "menus/button_rate_star.h"
#include "menus/panel_no_net_work.h"
#include "menus/panel_rate.h"
#include "menus/panel_save_recovery.h"
#include "menus/popup_motion.h"
#include "menus/popup_no_net_work.h"
#include "menus/popup_rate.h"
#include "menus/popup_thank_rate.h"
#include "platform/anim/particle_system.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/dialog_parts.h"
#include "scenes/push_panel_builder.h"
#include "scenes/ui_factory.h"
#include "services/panel_push.h"

namespace Zenthar {
namespace {

using dialog::CreateLabel;
using dialog::CreatePopup;
using dialog::CreateShadedPanel;

constexpr int kStars = 5;
constexpr float kStarSpacing = 160;
constexpr int kSparklesPerStar = 2;

// `at` is measured from the popup's centre. BackButton ties the button to the back key, so the
// popup can be left without a tap.
platform::Button* CreateCloseButton(const std::string& name, platform::Transform& popup,
                                    platform::Vector2 at, std::function<void()> onClick) {
    platform::Button* button = ui::CreateButton(name, popup, "art/push/close_button", "",
                                                {{0.5f, 0.5f}, at, {130, 130}}, std::move(onClick));
    button->gameObject().AddComponent<platform::BackButton>();
    return button;
}

/// A burst of golden sparkles around a star.
platform::ParticleSettings SparkleSettings(float speed) {
    platform::ParticleSettings sparkle;
    sparkle.duration = 0.6f;
    sparkle.looping = false;
    // Silent until played; otherwise the stars would sparkle as soon as the dialog appears.
    sparkle.playOnAwake = false;
    // With no steady rate the burst is the sole source: ten sparkles at time 0, then nothing more,
    // as the system does not loop.
    sparkle.rateOverTime = 0;
    sparkle.bursts = {{0, 10}};
    sparkle.shape = platform::EmitShape::Circle;
    sparkle.radius = 0.1f;
    sparkle.startLifetime = 0.6f;
    sparkle.startSpeed = speed;
    sparkle.startSize = 0.3f;
    sparkle.endSize = 0.05f;
    sparkle.sprite = platform::Sprite::Load("art/sprites/star");
    return sparkle;
}

ButtonRateStar* CreateStar(PanelRate& rate, platform::Transform& group, int number) {
    // Centres the row on the group: with five stars the middle number is 3, so star 1 stands at (1
    // - 3) * 160 = -320, star 3 at 0 and star 5 at 320.
    const float x = (static_cast<float>(number) - (kStars + 1) / 2.0f) * kStarSpacing;
    platform::Button* button =
        ui::CreateButton("PanelRate.CheckAmountStarRate#" + std::to_string(number), group,
                         "art/ui/rate_star", "", {{0.5f, 0.5f}, {x, 0}, {140, 140}}, nullptr);
    // The handler passes the button's own object, which exists only once the button is made. So
    // the button is created without a handler and gets it here.
    platform::GameObject& object = button->gameObject();
    button->AddListener([&rate, &object] { rate.CheckAmountStarRate(object); });
    auto* star = object.AddComponent<ButtonRateStar>();
    star->imgStar = platform::Sprite::Load("art/ui/rate_star");
    star->imgStarYellow = platform::Sprite::Load("art/ui/rate_star_yellow");
    for (int k = 0; k < kSparklesPerStar; ++k) {
        auto* sparkle = platform::GameObject::Create("ParticleClickRate", &button->transform());
        // The two systems differ in speed, 1.5 and 2.5, so one ring of sparkles spreads further
        // than the other.
        star->listParticleClickRate.push_back(sparkle->AddComponent<platform::ParticleSystem>(
            SparkleSettings(1.5f + static_cast<float>(k))));
    }
    return star;
}

// Fills in `rate` while it builds (title, star group, star list) but leaves `popupRate` to the
// caller, which stores the returned popup.
PopupRate* BuildStarPopup(PanelRate& rate, platform::Transform& panel) {
    // This popup waits at kHiddenY in full size, whereas the others built here wait in the centre
    // at scale 0.
    platform::RectTransform* rect =
        CreatePopup("PopupRate", panel, {900, 720}, PopupMotion::kHiddenY, 1);
    auto* popup = rect->gameObject().AddComponent<PopupRate>();
    platform::Transform& at = rect->transform();
    rate.txtTitle = CreateLabel(ui::CreateText("txtTitle", at, PanelRate::kTitle, 64,
                                               {{0.5f, 0.5f}, {0, 200}, {780, 120}}));
    CreateLabel(ui::CreateLocalizedText("txtWeHope", at, Key::WeHope, 46,
                                        {{0.5f, 0.5f}, {0, 80}, {780, 100}}));
    platform::RectTransform* group =
        ui::CreateRect("imgStar", at, {{0.5f, 0.5f}, {0, -120}, {820, 180}});
    // One group over the row lets the panel treat the five stars as a unit.
    rate.canvasGroupImgStar = group->gameObject().AddComponent<platform::CanvasGroup>();
    // Stars are numbered from 1 and appended in order, so star n is entry n - 1 of the list: star
    // 4 is entry 3.
    for (int number = 1; number <= kStars; ++number)
        rate.listButtonRate.push_back(CreateStar(rate, group->transform(), number));
    CreateCloseButton("PanelRate.OnClick_Exit", at, {380, 290}, [&rate] { rate.OnClick_Exit(); });
    return popup;
}

PopupThankRate* BuildThanksPopup(platform::Transform& panel) {
    platform::RectTransform* rect = CreatePopup("PopupThankRate", panel, {900, 600}, 0, 0);
    auto* popup = rect->gameObject().AddComponent<PopupThankRate>();
    platform::Transform& at = rect->transform();
    CreateLabel(ui::CreateLocalizedText("txtThanksRate", at, Key::ThanksRate, 64,
                                        {{0.5f, 0.5f}, {0, 40}, {760, 200}}));
    // The tap goes to the popup's own component, not to PanelRate as in the star popup.
    CreateCloseButton("PopupThankRate.On_Click_Exit", at, {380, 230},
                      [popup] { popup->On_Click_Exit(); });
    return popup;
}

PanelRate* BuildRate(platform::Transform& canvas) {
    platform::RectTransform* root = CreateShadedPanel("PanelRate", canvas);
    // Must come before the star popup, whose builder writes into this component and binds its taps
    // to it.
    auto* rate = root->gameObject().AddComponent<PanelRate>();
    rate->popupRate = BuildStarPopup(*rate, root->transform());
    rate->popupThankRate = BuildThanksPopup(root->transform());
    return rate;
}

}  // namespace

PanelNoNetWork* BuildNoNetWork(platform::Transform& canvas) {
    platform::RectTransform* root = CreateShadedPanel("PanelNoNetWork", canvas);
    auto* panel = root->gameObject().AddComponent<PanelNoNetWork>();
    platform::RectTransform* rect =
        CreatePopup("PopupNoNetWork", root->transform(), {900, 560}, 0, 0);
    panel->popupNoNetWork = rect->gameObject().AddComponent<PopupNoNetWork>();
    CreateLabel(ui::CreateLocalizedText("txtNoInternet", rect->transform(), Key::NoInternet, 64,
                                        {{0.5f, 0.5f}, {0, 60}, {760, 160}}));
    CreateLabel(ui::CreateLocalizedText("txtTouchScreen", rect->transform(), Key::TouchScreen, 44,
                                        {{0.5f, 0.5f}, {0, -120}, {760, 90}}));
    // There is no close button: the tap is heard by the panel itself, which spans the whole
    // canvas.
    panel->onSingleClick.AddListener([panel] { panel->Hide_(); });
    return panel;
}

void BuildSaveRecovery(platform::Transform& canvas) {
    platform::RectTransform* root = CreateShadedPanel("PanelSaveRecovery", canvas);
    auto* panel = root->gameObject().AddComponent<PanelSaveRecovery>();
    platform::RectTransform* popup =
        CreatePopup("PopupSaveRecovery", root->transform(), {900, 560}, 0, 0);
    // CreatePopup leaves the popup inactive. Switching it on here means that activating the panel
    // is enough to bring it along, though it still starts at scale 0.
    popup->gameObject().SetActive(true);
    panel->popup = popup;
    platform::Text* message =
        CreateLabel(ui::CreateLocalizedText("txtMessage", popup->transform(), Key::ProgressRestored,
                                            56, {{0.5f, 0.5f}, {0, 70}, {760, 260}}));
    // The panel keeps the component that holds the translation key, which sits on the same object
    // as the text, rather than the text itself.
    panel->txtMessage = message->GetComponent<LocalizedText>();
    CreateLabel(ui::CreateLocalizedText("txtTouchScreen", popup->transform(), Key::TouchScreen, 44,
                                        {{0.5f, 0.5f}, {0, -150}, {760, 90}}));
    panel->onSingleClick.AddListener([panel] { panel->Hide(); });
    // Runs last because it may show the notice at once, and by then the popup, the message and the
    // tap handler have to be in place.
    panel->ShowIfRecovered();
}

void BuildDialogs(ControlCanvas& control) {
    // Under the rating dialog: when both open at a level's end, the rating shows first.
    control.panelPush = BuildPanelPush(control.transform());
    control.panelRate = BuildRate(control.transform());
    control.panelNoNetWork = BuildNoNetWork(control.transform());
    // Nothing is handed to `control`: the notice decides during its own build whether to appear.
    BuildSaveRecovery(control.transform());
}

}  // namespace Zenthar
