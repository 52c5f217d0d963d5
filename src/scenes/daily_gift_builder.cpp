/*
 * Builds two separate hidden screens on the home canvas: the daily gift panel and the lucky spin.
 * The gift panel holds a coin counter, a popup with seven gift tiles and a claim button, and a
 * message that covers the panel when shown. The components are wired by plain pointers and by
 * lambdas that capture them, so each one is created before whatever refers to it. The popup shares
 * the panel's SaveCoin. Only the gift panel is returned; the spin screen is reached through the
 * canvas.
 */
#include "scenes/daily_gift_builder.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "economy/save_coin.h"
#include "localization/localized_text.h"
#include "menus/action_spin.h"
#include "menus/item_daily_gift.h"
#include "menus/lucky_spin.h"
#include "menus/message_gift.h"
#include "menus/panel_daily_gift.h"
#include "menus/panel_home_ui.h"
#include "menus/popup_daily_gift.h"
#include "menus/popup_motion.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/coin_counter_builder.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 200);
const platform::Color kTile = platform::Color::FromBytes(255, 236, 196);

/// What each gift of the row pays, day 1 to day 7: growing coins, a hint every other day,
/// diamonds on days 3, 5 and 7, and the most on the seventh.
struct GiftContents {
    const char* coin;
    const char* hint;
    const char* gem;
};
// Entry `day − 1` belongs to day `day`. The number of entries also sets how many tiles are built
// and how many stand in the lower row.
constexpr std::array<GiftContents, 7> kGifts{{{"+250", "", ""},
                                              {"+300", "+1", ""},
                                              {"+400", "", "+5"},
                                              {"+500", "+1", ""},
                                              {"+600", "", "+10"},
                                              {"+800", "+2", ""},
                                              {"+1500", "+3", "+20"}}};

constexpr platform::Vector2 kPopupSize{960, 1340};
constexpr platform::Vector2 kTileSize{190, 330};
// Tiles are 190 wide, so 205 from centre to centre leaves gaps of 15.
constexpr float kTileSpacing = 205;
constexpr int kTilesInFirstRow = 4;

// Returns its argument, so a label can be created, styled and assigned in one expression.
platform::Text* Ink(platform::Text* text) {
    text->bold = true;
    text->SetColor(kInk);
    return text;
}

/// A full-screen panel behind a shade that keeps taps from what lies behind it, hidden.
platform::RectTransform* CreateShadedPanel(const std::string& name, platform::Transform& parent) {
    platform::RectTransform* root = ui::CreateStretched(name, parent);
    root->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    // The root is already inactive when callers add their components and children to it.
    root->gameObject().SetActive(false);
    return root;
}

// Adds a BackButton component to an ordinary button. The handler is taken by value and moved on
// into the button.
platform::Button* CreateBackButton(const std::string& name, platform::Transform& parent,
                                   platform::Vector2 at, std::function<void()> onClick) {
    platform::Button* button = ui::CreateButton(name, parent, "art/push/close_button", "",
                                                {{0.5f, 0.5f}, at, {130, 130}}, std::move(onClick));
    button->gameObject().AddComponent<platform::BackButton>();
    return button;
}

/// One line of a gift's contents: the icon and the amount beside it. Returns the amount's label.
platform::Text* CreateContentRow(platform::Transform& tile, const std::string& icon, int row,
                                 const std::string& amount) {
    // Lines go down by 46: row 0 at −50, row 1 at −96, row 2 at −142. The third icon ends at −164,
    // one unit above the tile's lower edge at −165, so a fourth line would not fit.
    const float y = -50.0f - 46.0f * static_cast<float>(row);
    ui::CreateImage("Icon", tile, icon, {{0.5f, 0.5f}, {-58, y}, {44, 44}})->raycastTarget = false;
    return Ink(ui::CreateText("txtAmount", tile, amount, 34, {{0.5f, 0.5f}, {22, y}, {110, 44}}));
}

/// The gift of day `day` (1–7) at `at`, showing "not yet" until the popup works out its look.
ItemDailyGift* CreateGift(platform::Transform& popup, int day, platform::Vector2 at) {
    platform::Image* plate = ui::CreateImage("ItemDailyGift#" + std::to_string(day), popup, "",
                                             {{0.5f, 0.5f}, at, kTileSize});
    plate->SetColor(kTile);
    plate->raycastTarget = false;
    platform::Transform& tile = plate->transform();
    auto* gift = plate->gameObject().AddComponent<ItemDailyGift>();
    platform::Text* title = Ink(
        ui::CreateLocalizedText("txtDay", tile, Key::Day, 36, {{0.5f, 0.5f}, {0, 135}, {176, 50}}));
    // The day number is added behind the translated word, so one key serves all seven tiles: day 3
    // shows the word for "day" followed by " 3".
    auto* localized = title->GetComponent<LocalizedText>();
    localized->isEndAddString = true;
    localized->keyEndString = " " + std::to_string(day);
    // Claimed, ready, locked: position is the only thing that tells the three looks apart, so keep
    // this order.
    gift->arrImgDailyGift = {platform::Sprite::Load("art/ui/gift_claimed"),
                             platform::Sprite::Load("art/ui/gift_ready"),
                             platform::Sprite::Load("art/ui/gift_locked")};
    gift->sourceImage =
        ui::CreateImage("sourceImage", tile, "", {{0.5f, 0.5f}, {0, 40}, {150, 150}});
    gift->sourceImage->raycastTarget = false;
    gift->imgCheck =
        ui::CreateImage("imgCheck", tile, "art/ui/tick", {{0.5f, 0.5f}, {55, 0}, {72, 72}});
    gift->imgCheck->raycastTarget = false;

    // `day` must be 1 to 7; 0 would index outside the table.
    const GiftContents& contents = kGifts[day - 1];
    int row = 0;
    // The test looks at the first character, so an amount without text gets no line and its label
    // stays unassigned. `row` advances only when a line is drawn, which keeps the lines packed
    // from the top: day 7 fills rows 0, 1 and 2.
    if (*contents.coin) gift->txtCoin = CreateContentRow(tile, "art/ui/coin", row++, contents.coin);
    if (*contents.hint)
        gift->txtHint = CreateContentRow(tile, "art/ui/icon_hint", row++, contents.hint);
    if (*contents.gem) gift->txtGem = CreateContentRow(tile, "art/ui/diamond", row++, contents.gem);
    // These calls are made for every gift, even for a kind that got no label above, so they can't
    // count on one being there.
    gift->Coin(contents.coin);
    gift->Hint(contents.hint);
    gift->Gem(contents.gem);
    // Comes last, when the sprites, the picture and the tick it may need are all assigned.
    gift->OnNotGift();
    return gift;
}

/// Where gift `index` (0–6) stands: four in the upper row, three centred under them.
platform::Vector2 GiftPlace(int index) {
    // Each row is centred by subtracting half of its span. Index 0 gives (0 − 1.5) × 205 = −307.5
    // in the upper row; index 5 is column 1 of three, (1 − 1) × 205 = 0, in the lower one. The
    // rows are 360 apart for tiles 330 high, which leaves 30 between them.
    const bool upper = index < kTilesInFirstRow;
    const int column = upper ? index : index - kTilesInFirstRow;
    const int inRow = upper ? kTilesInFirstRow : static_cast<int>(kGifts.size()) - kTilesInFirstRow;
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kTileSpacing;
    return {x, upper ? 250.0f : -110.0f};
}

// Despite their names, defaultColor and wantedColor hold sprites, the normal and the grey face of
// the claim button.
void BuildClaim(PopupDailyGift& popup, platform::Transform& at) {
    popup.defaultColor = platform::Sprite::Load("art/ui/button");
    popup.wantedColor = platform::Sprite::Load("art/ui/button_grey");
    platform::Button* claim = ui::CreateButton("PopupDailyGift.OnClick_Claim", at, "art/ui/button",
                                               "", {{0.5f, 0.5f}, {0, -450}, {480, 168}},
                                               [&popup] { popup.OnClick_Claim(); });
    Ink(ui::CreateLocalizedText("Text", claim->transform(), Key::Claim, 64,
                                {{0.5f, 0.5f}, {0, 8}, {400, 100}}));
    popup.btnChangeColor = claim;
    // Created hidden. It fits the narrow strip between the lower tiles, which end at −275, and the
    // claim button, whose top is at −366: the note covers −280 to −360.
    platform::Text* note = Ink(ui::CreateLocalizedText("txtNotiPack", at, Key::ComeBack, 48,
                                                       {{0.5f, 0.5f}, {0, -320}, {800, 80}}));
    note->gameObject().SetActive(false);
    popup.txtNotiPack = note;
}

// The popup starts at its hidden height and is left active, since the panel above it is switched
// off. Its close button calls the panel, not the popup.
PopupDailyGift* BuildPopup(PanelDailyGift& panel, platform::Transform& root) {
    platform::RectTransform* rect = ui::CreateRect(
        "PopupDailyGift", root, {{0.5f, 0.5f}, {0, PopupMotion::kHiddenY}, kPopupSize});
    ui::CreateImage("Frame", rect->transform(), "art/ui/panel", {{0.5f, 0.5f}, {}, kPopupSize});
    auto* popup = rect->gameObject().AddComponent<PopupDailyGift>();
    platform::Transform& at = rect->transform();
    Ink(ui::CreateLocalizedText("txtTitle", at, Key::DailyGift, 72,
                                {{0.5f, 0.5f}, {0, 520}, {640, 110}}));
    CreateBackButton("PanelDailyGift.OnClick_BackHomeUI", at, {400, 590},
                     [&panel] { panel.OnClick_BackHomeUI(); });
    // Pushed in day order, so listDailyGift[i] is the gift of day i + 1.
    for (int i = 0; i < static_cast<int>(kGifts.size()); ++i)
        popup->listDailyGift.push_back(CreateGift(at, i + 1, GiftPlace(i)));
    BuildClaim(*popup, at);
    return popup;
}

// The message is a child of the panel's root, not of the popup, so its shade covers the whole
// screen and does not move with the popup.
void BuildMessage(PopupDailyGift& popup, platform::Transform& root) {
    platform::RectTransform* shade = CreateShadedPanel("MessageGift", root);
    auto* message = shade->gameObject().AddComponent<MessageGift>();
    message->panelDailyGift = &popup;
    platform::Transform& at = shade->transform();
    ui::CreateImage("Frame", at, "art/ui/panel", {{0.5f, 0.5f}, {}, {860, 560}});
    Ink(ui::CreateLocalizedText("txtMessage", at, Key::ComeBack, 60,
                                {{0.5f, 0.5f}, {0, 70}, {700, 160}}));
    platform::Button* back = ui::CreateButton(
        "MessageGift.OnClick_BackDailyGift", at, "art/ui/button", "",
        {{0.5f, 0.5f}, {0, -130}, {440, 154}}, [message] { message->OnClick_BackDailyGift(); });
    back->gameObject().AddComponent<platform::BackButton>();
    Ink(ui::CreateLocalizedText("Text", back->transform(), Key::OkIGot, 52,
                                {{0.5f, 0.5f}, {0, 8}, {370, 90}}));
}

constexpr int kLamps = 8;
constexpr float kWheelSide = 800;
// The wheel's radius is 400, so a lamp 80 wide at 368 reaches 408, slightly over the rim.
constexpr float kLampRadius = 368;

// Hangs on the canvas beside the gift panel, so either can be shown while the other is hidden.
void BuildLuckySpin(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = CreateShadedPanel("LuckySpin", canvas);
    auto* spin = root->gameObject().AddComponent<LuckySpin>();
    spin->homeUI = &home;
    platform::Transform& at = root->transform();
    ui::CreateImage("imgWheel", at, "art/ui/spin_wheel",
                    {{0.5f, 0.5f}, {0, 60}, {kWheelSide, kWheelSide}})
        ->raycastTarget = false;
    // Loaded once and copied into every lamp: index 0 is off, index 1 is on.
    const std::array faces{platform::Sprite::Load("art/ui/lamp_off"),
                           platform::Sprite::Load("art/ui/lamp_on")};
    // Sine gives x and cosine gives y, so angles run clockwise from the top. Lamp 0 at 22.5° lands
    // near (141, 400), lamp 2 at 112.5° near (340, −81). The 60 added to y is the wheel's own
    // offset and has to change with it.
    for (int k = 0; k < kLamps; ++k) {
        // Clockwise from the top, each between two segments.
        const float angle =
            (22.5f + 45.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180;
        platform::Image* image =
            ui::CreateImage("ActionSpin#" + std::to_string(k + 1), at, "art/ui/lamp_off",
                            {{0.5f, 0.5f},
                             {kLampRadius * std::sin(angle), 60 + kLampRadius * std::cos(angle)},
                             {80, 80}});
        image->raycastTarget = false;
        auto* lamp = image->gameObject().AddComponent<ActionSpin>();
        lamp->sourceImage = image;
        lamp->arrImgSpin = faces;
        // The list follows the clockwise order, so neighbours in it are neighbours on the wheel;
        // object names count from 1.
        spin->actionSpin.push_back(lamp);
    }
    CreateBackButton("LuckySpin.OnClick_BackHomeUI", at, {420, 820},
                     [spin] { spin->OnClick_BackHomeUI(); });
}

}  // namespace

// The counter comes before the popup that shares it, and the popup before the message that points
// to it. The counter is placed at the top middle instead of its usual corner.
PanelDailyGift* BuildDailyGift(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = CreateShadedPanel("PanelDailyGift", canvas);
    auto* panel = root->gameObject().AddComponent<PanelDailyGift>();
    panel->panelHomeUI = &home;
    panel->Coin = BuildCoinCounter(root->transform(), {{0.5f, 1}, {0, -110}, {400, 110}});
    panel->popupDailygift = BuildPopup(*panel, root->transform());
    panel->popupDailygift->Coin = panel->Coin;
    BuildMessage(*panel->popupDailygift, root->transform());
    BuildLuckySpin(canvas, home);
    return panel;
}

}  // namespace Zenthar
