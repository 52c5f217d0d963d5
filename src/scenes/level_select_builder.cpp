/*
 * Builds the level grid and the coming-soon notice of the home screen, each returned as a
 * PanelBase. BuildLevelSelect makes the root and its PanelSelectLV, then BuildPopup fills the
 * frame and gives the panel its pager and arrow buttons, with BuildPages laying out the pages and
 * CreateLevelButton the tiles. Taps later run from the button callbacks into the panel or the
 * tile's ItemLevel. BuildComingSoon finds the level grid through home.panelSelectLV, so the caller
 * has to store the first builder's result there before calling the second.
 */
#include "scenes/level_select_builder.h"

#include <string>

#include "menus/item_level.h"
#include "menus/panel_comming_soon.h"
#include "menus/panel_home_ui.h"
#include "menus/panel_select_lv.h"
#include "menus/popup_motion.h"
#include "menus/popup_select.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_snap.h"
#include "platform/ui/text.h"
#include "scenes/dialog_parts.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr int kColumns = 3;
constexpr platform::Vector2 kTile{200, 212};
// From tile centre to tile centre, which leaves gaps of 270 - 200 = 70 units across and 228 - 212
// = 16 down. Three columns and four rows take 740 by 896 and so fit into kViewport.
constexpr platform::Vector2 kTileStep{270, 228};
constexpr platform::Vector2 kPopupSize{1000, 1400};
/// The pager spans the canvas's width, so that only the page shown is on screen.
constexpr platform::Vector2 kViewport{1080, 940};
// The foot buttons reach up to -555 + 80 = -475, just under the lowest tiles, which end at -20 -
// 342 - 106 = -468 on a page centred in the viewport.
constexpr float kFootY = -555;

/// Level button `number` at `slot` (0–11) of its page's grid.
void CreateLevelButton(platform::Transform& grid, int number, int slot) {
    // Slots run row by row from the top left, centred on the grid: slot 0 lands at (-270, 342) and
    // slot 11 at (270, -342). The 1.5 below is half of the three steps between four rows, so it
    // has to change with the number of rows.
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    const platform::Vector2 at{(static_cast<float>(column) - 1) * kTileStep.x,
                               (1.5f - static_cast<float>(row)) * kTileStep.y};
    // Created without a handler, because the listener needs the ItemLevel, which is added to the
    // finished button.
    platform::Button* button =
        ui::CreateButton("ItemLevel.Onclicked#" + std::to_string(number), grid,
                         "art/ui/level_locked", "", {{0.5f, 0.5f}, at, kTile}, nullptr);
    auto* item = button->gameObject().AddComponent<ItemLevel>();
    button->AddListener([item] { item->Onclicked(); });
    item->imgLevel = button->GetComponent<platform::Image>();
    item->imgLV = {platform::Sprite::Load("art/ui/level_locked"),
                   platform::Sprite::Load("art/ui/level_current"),
                   platform::Sprite::Load("art/ui/level_played")};
    platform::Text* label = dialog::CreateLabel(ui::CreateText(
        "txtLevel", button->transform(), "", 72, {{0.5f, 0.5f}, {0, 34}, {170, 100}}));
    // Lets a tap on the number through to the button beneath.
    label->raycastTarget = false;
    item->txtLevel = label;
}

/// The pager and its pages, each page a grid of twelve level buttons.
platform::ScrollSnap* BuildPages(platform::Transform& popup, PopupSelect& select) {
    platform::RectTransform* viewport =
        ui::CreateRect("ScrollSnap", popup, {{0.5f, 0.5f}, {0, -20}, kViewport});
    // A clear picture over the whole grid, so that a drag between the buttons turns pages too.
    viewport->gameObject().AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    auto* pager = viewport->gameObject().AddComponent<platform::ScrollSnap>();
    platform::RectTransform* content = ui::CreateRect("Content", viewport->transform(), {});
    pager->content = content;
    select.objCharAddItem = &content->gameObject();
    // Whole pages only: 180 buttons at 12 a page give 15, and a remainder would get no page.
    const int pages = static_cast<int>(PopupSelect::kLevelButtons) / PanelSelectLV::kLevelsPerPage;
    for (int page = 0; page < pages; ++page) {
        platform::RectTransform* sheet =
            ui::CreateRect("Page" + std::to_string(page + 1), content->transform(), {});
        platform::RectTransform* grid = ui::CreateStretched("Grid", sheet->transform());
        // Level numbers start at 1 and run on across pages: page index 2, slot 5 gives 2 * 12 + 5
        // + 1 = 30.
        for (int slot = 0; slot < PanelSelectLV::kLevelsPerPage; ++slot)
            CreateLevelButton(grid->transform(), page * PanelSelectLV::kLevelsPerPage + slot + 1,
                              slot);
    }
    // Comes last, once objCharAddItem is set and the content holds all the level buttons.
    select.OnAddItem();
    return pager;
}

platform::Button* CreateFootButton(const std::string& name, platform::Transform& popup,
                                   const std::string& icon, float x,
                                   std::function<void()> onClick) {
    return ui::CreateIconButton(name, popup, icon, {{0.5f, 0.5f}, {x, kFootY}, {160, 160}},
                                std::move(onClick));
}

// The button callbacks keep a reference to `panel`, so it must outlive them; they hang under its
// own transform.
PopupSelect* BuildPopup(PanelSelectLV& panel) {
    platform::RectTransform* rect = ui::CreateRect(
        "PopupSelect", panel.transform(), {{0.5f, 0.5f}, {0, PopupMotion::kHiddenY}, kPopupSize});
    ui::CreateImage("Frame", rect->transform(), "art/ui/panel", {{0.5f, 0.5f}, {}, kPopupSize});
    auto* popup = rect->gameObject().AddComponent<PopupSelect>();
    platform::Transform& at = rect->transform();
    dialog::CreateLabel(ui::CreateLocalizedText("txtSelectLevel", at, Key::SelectLevel, 72,
                                                {{0.5f, 0.5f}, {0, 575}, {820, 110}}));
    popup->txtLevel = dialog::CreateLabel(
        ui::CreateText("txtLevel", at, "", 56, {{0.5f, 0.5f}, {0, 480}, {400, 80}}));
    panel.scrollSnap = BuildPages(at, *popup);
    panel.btnBack = CreateFootButton("PanelSelectLV.OnClick_Back", at, "art/ui/arrow_back", -300,
                                     [&panel] { panel.OnClick_Back(); });
    CreateFootButton("PanelSelectLV.OnClick_BackHome", at, "art/ui/icon_home", 0,
                     [&panel] { panel.OnClick_BackHome(); });
    panel.btnNext = CreateFootButton("PanelSelectLV.OnClick_Next", at, "art/ui/arrow_next", 300,
                                     [&panel] { panel.OnClick_Next(); });
    return popup;
}

}  // namespace

PanelBase* BuildLevelSelect(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = ui::CreateStretched("PanelSelectLV", canvas);
    root->gameObject().AddComponent<platform::Image>()->SetColor(
        platform::Color::FromBytes(14, 18, 51, 150));
    auto* panel = root->gameObject().AddComponent<PanelSelectLV>();
    panel->panelHomeUI = &home;
    panel->popupSelectLV = BuildPopup(*panel);
    root->gameObject().SetActive(false);
    return panel;
}

PanelBase* BuildComingSoon(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = dialog::CreateShadedPanel("PanelCommingSoon", canvas);
    auto* panel = root->gameObject().AddComponent<PanelCommingSoon>();
    panel->panelHome = &home;
    platform::RectTransform* popup =
        dialog::CreatePopup("PopupCommingSoon", root->transform(), {900, 560}, 0, 1);
    // Active in itself, so that whether it shows depends on the panel's root alone.
    popup->gameObject().SetActive(true);
    dialog::CreateLabel(ui::CreateLocalizedText("txtComingSoon", popup->transform(),
                                                Key::ComingSoon, 72,
                                                {{0.5f, 0.5f}, {0, 60}, {760, 160}}));
    dialog::CreateLabel(ui::CreateLocalizedText("txtTouchScreen", popup->transform(),
                                                Key::TouchScreen, 44,
                                                {{0.5f, 0.5f}, {0, -120}, {760, 90}}));
    panel->onSingleClick.AddListener([panel] { panel->Hide(); });
    // The cast gives null when `home` holds no level grid yet or another type of panel; the notice
    // is still built, but the grid gets no pointer to it.
    if (auto* select = dynamic_cast<PanelSelectLV*>(home.panelSelectLV.get()))
        select->panelCommingSoon = panel;
    return panel;
}

}  // namespace Zenthar
