/*
 * Builds the achievements screen as a tree: a full-screen shade that carries the panel component,
 * with a coin counter, a popup and a home button under it. The popup gets one row per entry of
 * kRowSetups, and each row's FinishMission receives its widgets as the helpers create them. A tap
 * on a claim button goes through a lambda to the PopupAchievement method given in the table. Panel
 * and popup share one SaveCoin, so the counter is built first. The popup and the whole screen are
 * switched off once they are filled.
 */
#include "scenes/achievement_builder.h"

#include <functional>
#include <string>

#include "economy/save_coin.h"
#include "menus/finish_mission.h"
#include "menus/panel_achievement.h"
#include "menus/panel_home_ui.h"
#include "menus/popup_achievement.h"
#include "menus/popup_motion.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/coin_counter_builder.h"
#include "scenes/scenes.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 215);
const platform::Color kRowPlate = platform::Color::FromBytes(39, 48, 79, 40);
const platform::Color kWhite = platform::Color::FromBytes(255, 255, 255);

constexpr platform::Vector2 kPopupSize{1000, 1440};
constexpr platform::Vector2 kRowSize{860, 210};
// Centre of the top row, measured from the popup's centre. Rows go down by 224 for a height of
// 210, which leaves gaps of 14: row 0 stands at 398 and row 4 at 398 − 4 × 224 = −498, with its
// lower edge at −603, inside the frame's −720.
constexpr float kFirstRowY = 398;
constexpr float kRowStep = 224;

/// What the claim button of one row calls, with the reward it starts from on each visit.
struct RowSetup {
    // Appended to "PopupAchievement." to name the button object; the method that runs is chosen by
    // `claim` alone.
    const char* handler;
    void (PopupAchievement::*claim)();
    const char* reward;
};

// The position in this table is the row's index in PopupAchievement::finishMission and its place
// from the top. A missing entry would still compile and leave null pointers, so the table has to
// grow together with kRows.
constexpr RowSetup kRowSetups[PopupAchievement::kRows] = {
    {"ClaimDefeatGiant", &PopupAchievement::ClaimDefeatGiant, "50"},
    {"ClaimSaveHostage", &PopupAchievement::ClaimSaveHostage, "50"},
    {"ClaimRescurePrincess", &PopupAchievement::ClaimRescurePrincess, "30"},
    {"ClaimSlayDragon", &PopupAchievement::ClaimSlayDragon, "30"},
    {"ClaimSpent", &PopupAchievement::ClaimSpent, "50"},
};

/// A progress bar from 0 to 100 (the loading bar, moved into the row), with its progress text
/// over it.
platform::Slider* CreateProgressBar(platform::Transform& row, FinishMission& mission) {
    // The loading bar arrives with a placement of its own. Setting both anchors to the row's
    // centre makes the size delta the bar's actual size. It then spans x −410 to 170 and ends 20
    // units before the claim button, which starts at 190.
    platform::Slider* slider = CreateLoadingBar(row);
    auto* bar = slider->GetComponent<platform::RectTransform>();
    bar->anchorMin = bar->anchorMax = {0.5f, 0.5f};
    bar->SetSizeDelta({580, 64});
    bar->SetAnchoredPosition({-120, -40});
    platform::Transform& frame = bar->transform();
    platform::Text* progress = ui::CreateText("txtprocess", frame, "", 38, {});
    progress->rectTransform()->Stretch();
    progress->bold = true;
    progress->SetColor(kWhite);
    mission.txtprocess = progress;
    return slider;
}

/// The reward in coins over the claim button.
platform::Text* CreateReward(platform::Transform& row, const std::string& reward) {
    ui::CreateImage("Coin", row, "art/ui/coin", {{0.5f, 0.5f}, {245, 52}, {64, 64}})
        ->raycastTarget = false;
    platform::Text* gift =
        ui::CreateText("txtGift", row, reward, 50, {{0.5f, 0.5f}, {340, 52}, {120, 70}});
    gift->bold = true;
    gift->SetColor(kInk);
    return gift;
}

/// The claim button with its two faces and its dot.
platform::Button* CreateClaimButton(platform::Transform& row, FinishMission& mission,
                                    const std::string& name, std::function<void()> onClick) {
    platform::Button* button = ui::CreateButton(
        name, row, "art/ui/button", "", {{0.5f, 0.5f}, {305, -40}, {230, 100}}, std::move(onClick));
    // The button itself is created without a caption, and this localized label is stretched over
    // it instead.
    platform::Text* label =
        ui::CreateLocalizedText("Text", button->transform(), Key::Claim, 44, {});
    label->rectTransform()->Stretch();
    label->margin = {22, 8};
    label->bold = true;
    label->SetColor(kInk);
    mission.arrImgBtn = {platform::Sprite::Load("art/ui/button"),
                         platform::Sprite::Load("art/ui/button_off")};
    // Anchored to the button's top-right corner and moved 12 units inwards both ways, so the dot
    // follows that corner if the button's size changes.
    platform::Image* dot = ui::CreateImage("imgNoti", button->transform(), "art/ui/dot",
                                           {{1, 1}, {-12, -12}, {46, 46}});
    dot->raycastTarget = false;
    mission.imgNoti = dot;
    return button;
}

// Creates the row's FinishMission before its widgets, because the bar and button helpers write
// their text, sprites and dot straight into it. `index` must be below PopupAchievement::kRows.
FinishMission* BuildRow(platform::Transform& popup, PopupAchievement& owner, size_t index) {
    const RowSetup& setup = kRowSetups[index];
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    platform::Image* plate = ui::CreateImage("FinishMission" + std::to_string(index), popup, "",
                                             {{0.5f, 0.5f}, {0, y}, kRowSize});
    plate->SetColor(kRowPlate);
    plate->raycastTarget = false;
    platform::Transform& row = plate->transform();
    auto* mission = plate->gameObject().AddComponent<FinishMission>();
    platform::Text* amount =
        ui::CreateText("txtAmount", row, "", 46, {{0.5f, 0.5f}, {-120, 50}, {600, 90}});
    amount->bold = true;
    amount->SetColor(kInk);
    mission->txtAmount = amount;
    mission->slider = CreateProgressBar(row, *mission);
    mission->txtGift = CreateReward(row, setup.reward);
    // The lambda copies the method pointer but keeps `owner` by reference, so the popup component
    // has to live as long as the button. It sits on the popup object above this row.
    mission->btnTake =
        CreateClaimButton(row, *mission, std::string("PopupAchievement.") + setup.handler,
                          [&owner, claim = setup.claim] { (owner.*claim)(); });
    return mission;
}

// The popup starts at PopupMotion::kHiddenY instead of the centre. Its component is added before
// the rows because their claim handlers refer to it.
PopupAchievement* BuildPopup(platform::Transform& panel) {
    platform::RectTransform* popup = ui::CreateRect(
        "PopupAchievement", panel, {{0.5f, 0.5f}, {0, PopupMotion::kHiddenY}, kPopupSize});
    ui::CreateImage("Frame", popup->transform(), "art/ui/panel", {{0.5f, 0.5f}, {}, kPopupSize});
    platform::Text* title = ui::CreateLocalizedText(
        "txtTitle", popup->transform(), Key::Achievement, 84, {{0.5f, 0.5f}, {0, 568}, {760, 110}});
    title->bold = true;
    title->SetColor(kInk);
    auto* achievements = popup->gameObject().AddComponent<PopupAchievement>();
    for (size_t row = 0; row < PopupAchievement::kRows; ++row)
        achievements->finishMission[row] = BuildRow(popup->transform(), *achievements, row);
    popup->gameObject().SetActive(false);
    return achievements;
}

}  // namespace

PanelAchievement* BuildAchievementPanel(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = ui::CreateStretched("PanelAchievement", canvas);
    // Unlike the row plates, this image keeps its raycast target, so it catches taps meant for the
    // home screen behind it.
    root->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    auto* panel = root->gameObject().AddComponent<PanelAchievement>();
    panel->panelHomeUI = &home;
    panel->Coin = BuildCoinCounter(root->transform());
    panel->popupAchievement = BuildPopup(root->transform());
    // Claims and the visible counter work on the same SaveCoin.
    panel->popupAchievement->Coin = panel->Coin;
    platform::Button* back = ui::CreateIconButton(
        "PanelAchievement.OnClick_BackHomeUI", root->transform(), "art/ui/icon_home",
        {{1, 1}, {-130, -100}, {150, 150}}, [panel] { panel->OnClick_BackHomeUI(); });
    back->gameObject().AddComponent<platform::BackButton>();
    root->gameObject().SetActive(false);
    return panel;
}

}  // namespace Zenthar
