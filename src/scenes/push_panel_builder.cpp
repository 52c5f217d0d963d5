/*
 * Builds the promotion panel from the back forwards: shade, light rays, frame, icon, name and
 * buttons. The popup is a child of the panel's root, and the buttons are children of the popup, so
 * they move with it. Button callbacks go to PopupPush for the download and to PanelPush for
 * closing, and the finished root is left inactive for the caller to open.
 */
#include "scenes/push_panel_builder.h"

#include <string>

#include "economy/save_coin.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/plus_text.h"
#include "scenes/ui_factory.h"
#include "services/panel_push.h"
#include "services/popup_push.h"

namespace Zenthar {
namespace {

// Places inside the popup's 900 × 1100 frame, from its centre (canvas units, y up).
constexpr platform::Vector2 kIconCentre{0, 160};
// The icon spans 160 ± 192, from -32 to 352. The name below it spans -170 to -80 and the download
// button -410 to -250, so a larger side soon runs into the name.
constexpr float kIconSide = 384;

platform::Image* CreateLight(const std::string& name, platform::Transform& popup,
                             const std::string& sprite) {
    // At 1300 units square the rays reach past the 900 × 1100 frame on every side but the bottom,
    // where they end at -490 against the frame's -550.
    platform::Image* light =
        ui::CreateImage(name, popup, sprite, {{0.5f, 0.5f}, kIconCentre, {1300, 1300}});
    light->raycastTarget = false;
    return light;
}

void BuildDownloadButton(PopupPush& popup) {
    platform::Button* button = ui::CreateButton(
        "PopupPush._OnClickDownload", popup.transform(), "art/push/download_button", "",
        {{0.5f, 0.5f}, {0, -330}, {520, 160}}, [&popup] { popup._OnClickDownload(); });
    // The bonus is turned into text once, here, and the popup is given no pointer to this label,
    // so `coinBonus` must hold its value before this runs.
    platform::Text* bonus =
        ui::CreateText("txtBonus", button->transform(), PlusText(popup.coinBonus), 64,
                       {{0.5f, 0.5f}, {50, 8}, {320, 100}});
    bonus->bold = true;
}

PopupPush* BuildPopup(platform::Transform& panel, SaveCoin* coin) {
    // With y pointing up, the negative offset puts the popup kHiddenDrop units below the centre.
    platform::RectTransform* rect = ui::CreateRect(
        "PopupPush", panel, {{0.5f, 0.5f}, {0, -PopupPush::kHiddenDrop}, {900, 1100}});
    auto* popup = rect->gameObject().AddComponent<PopupPush>();
    platform::Transform& at = rect->transform();
    // Both lights come before the frame so that it draws over their middle and only the rays
    // around it show.
    popup->light1 = CreateLight("light1", at, "art/push/light_rays_a");
    popup->light2 = CreateLight("light2", at, "art/push/light_rays_b");
    ui::CreateImage("Frame", at, "art/push/panel_frame", {{0.5f, 0.5f}, {}, {900, 1100}});
    platform::Image* icon = ui::CreateImage("imgPush", at, "art/push/icon_placeholder",
                                            {{0.5f, 0.5f}, kIconCentre, {kIconSide, kIconSide}});
    // The whole downloaded picture, fitted into the well whatever its shape.
    icon->preserveAspect = true;
    popup->imgPush = icon;
    platform::Text* name =
        ui::CreateText("txtPush", at, "", 56, {{0.5f, 0.5f}, {0, -125}, {540, 90}});
    name->bold = true;
    popup->txtPush = name;
    popup->Coin = coin;
    BuildDownloadButton(*popup);
    return popup;
}

}  // namespace

PanelPush* BuildPanelPush(platform::Transform& canvas, SaveCoin* coin) {
    platform::RectTransform* root = ui::CreateStretched("PanelPush", canvas);
    // The shade keeps taps from reaching what lies behind the panel.
    platform::Image* shade = ui::CreateImage("Shade", root->transform(), "", {});
    shade->rectTransform()->Stretch();
    shade->SetColor(platform::Color::FromBytes(14, 18, 51, 190));
    auto* panel = root->gameObject().AddComponent<PanelPush>();
    PopupPush* popup = BuildPopup(root->transform(), coin);
    panel->popupPush = popup;
    // Centred at (400, 500) and 140 wide, the button reaches 470 and 570, which is 20 units past
    // the frame's top right corner.
    platform::Button* close = ui::CreateButton(
        "PanelPush.OnClick_Exit", popup->transform(), "art/push/close_button", "",
        {{0.5f, 0.5f}, {400, 500}, {140, 140}}, [panel] { panel->OnClick_Exit(); });
    // Lets the back key click this button, so both ways of closing go through OnClick_Exit.
    close->gameObject().AddComponent<platform::BackButton>();
    root->gameObject().SetActive(false);
    return panel;
}

}  // namespace Zenthar
