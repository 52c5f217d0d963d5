#include "scenes/weapon_screen_builder.h"

#include <string>

#include "economy/save_coin.h"
#include "menus/button_select_wepon.h"
#include "menus/page_weapon_hero.h"
#include "menus/panel_chose_weapon_hero.h"
#include "menus/panel_home_ui.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/weapons.h"
#include "scenes/coin_counter_builder.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr int kColumns = 4;
constexpr float kCell = 180;
constexpr float kGap = 16;
/// The grid's frame, clear of the banner along the foot of the screen.
constexpr platform::Vector2 kGridSize{900, 720};
const ui::Place kGrid{{0.5f, 0}, {0, ui::kBannerClearance + 40 + kGridSize.y / 2}, kGridSize};
/// The weapon in use, high on the screen between its rays.
constexpr platform::Vector2 kShowcase{0, -640};
constexpr float kRays = 900;

/// The back button in the top corner; the back key presses it too.
void BuildBack(platform::Transform& panel, PanelChoseWeaponHero* screen) {
    platform::Button* back = ui::CreateIconButton(
        "PanelChoseWeaponHero.OnClick_BackHomeUI", panel, "art/ui/icon_home",
        {{0, 1}, {130, -120}, {170, 170}}, [screen] { screen->OnClick_BackHomeUI(); });
    back->gameObject().AddComponent<platform::BackButton>();
}

/// The weapon in use, large, with two rays turning behind it.
platform::Image* BuildShowcase(platform::Transform& panel, PanelChoseWeaponHero& screen) {
    const ui::Place rays{{0.5f, 1}, kShowcase, {kRays, kRays}};
    screen.light1 = ui::CreateDecoration("light1", panel, "art/push/light_rays_a", rays);
    screen.light2 = ui::CreateDecoration("light2", panel, "art/push/light_rays_b", rays);
    platform::Image* demo = ui::CreateDecoration("imngDEMO", panel, "", {{0.5f, 1}, kShowcase, {}});
    demo->preserveAspect = true;
    return demo;
}

/// Where place `index` of the grid sits in the grid's frame, rows from the top.
platform::Vector2 CellAt(int index, int rows) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float step = kCell + kGap;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * step,
            ((rows - 1) / 2.0f - static_cast<float>(row)) * step};
}

/// Place `index` of the grid: a frame that takes the tap, the small picture tilted in it and
/// the in-use badge in its corner.
ButtonSelectWepon* BuildWeaponButton(platform::Transform& grid, PageWeaponHero& page, int index,
                                     int rows) {
    platform::Button* button = ui::CreateButton(
        "PageWeaponHero.OnClickWeapon#" + std::to_string(index + 1), grid,
        "art/ui/weapon_frame_locked", "", {{0.5f, 0.5f}, CellAt(index, rows), {kCell, kCell}}, {});
    auto* btn = button->gameObject().AddComponent<ButtonSelectWepon>();
    btn->idbtn = index;
    btn->imgFrameWeapon = button->GetComponent<platform::Image>();
    platform::Image* picture = ui::CreateDecoration(
        "imgWeapon", button->transform(), "", {{0.5f, 0.5f}, {0, 4}, {kCell - 40, kCell - 40}});
    picture->preserveAspect = true;
    picture->transform().SetLocalEulerAngles({0, 0, 45});
    btn->imgWeapon = picture;
    platform::Image* badge = ui::CreateDecoration("imgButtonWeapon", button->transform(), "",
                                                  {{1, 1}, {-18, -18}, {72, 72}});
    badge->gameObject().SetActive(false);
    btn->imgButtonWeapon = badge;
    button->AddListener([page = &page, btn] { page->OnClickWeapon(*btn); });
    return btn;
}

/// The page's pictures: frames, badge, the locked place's padlock, and for each weapon its small
/// picture, the drawing the hero holds (without the big picture's glow, which would darken a
/// silhouette).
void LoadPictures(PageWeaponHero& page) {
    page.sprFrameWeapon_Using = platform::Sprite::Load("art/ui/weapon_frame_using");
    page.sprFrameWeapon_Bought = platform::Sprite::Load("art/ui/weapon_frame_owned");
    page.sprFrameWeapon_NotBuy = platform::Sprite::Load("art/ui/weapon_frame_locked");
    page.sprNoneWeapon = platform::Sprite::Load("art/ui/weapon_none");
    page.sprRandom = platform::Sprite::Load("art/ui/weapon_using");
    for (int32_t index = 0; index < Weapons::Count(); ++index)
        page.listSpriteDemo.push_back(
            platform::Sprite::Load("figures/hero/weapons/" + Weapons::GetNameWeapon(index)));
}

/// The grid in its frame: every catalogue weapon, then locked places to the end of the row.
PageWeaponHero* BuildGrid(platform::Transform& panel) {
    platform::Image* frame = ui::CreateDecoration("PageWeaponHero", panel, "art/ui/panel", kGrid);
    auto* page = frame->gameObject().AddComponent<PageWeaponHero>();
    LoadPictures(*page);
    const int places = (Weapons::Count() + kColumns - 1) / kColumns * kColumns;
    const int rows = places / kColumns;
    for (int index = 0; index < places; ++index)
        page->listBtnWepon.push_back(BuildWeaponButton(frame->transform(), *page, index, rows));
    return page;
}

}  // namespace

PanelBase* BuildWeaponScreen(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = ui::CreateStretched("PanelChoseWeaponHero", canvas);
    // Opaque: the home screen's hero and buttons stay out of sight behind it.
    ui::CreateImage("Backdrop", root->transform(), "art/ui/backdrop_win", {})
        ->rectTransform()
        ->Stretch();
    auto* screen = root->gameObject().AddComponent<PanelChoseWeaponHero>();
    screen->panelHomeUI = &home;
    platform::Transform& at = root->transform();
    platform::Image* demo = BuildShowcase(at, *screen);
    BuildBack(at, screen);
    screen->coin = BuildCoinCounter(at, {{1, 1}, {-250, -120}, {400, 110}});
    PageWeaponHero* page = BuildGrid(at);
    page->imngDEMO = demo;
    screen->pageWeapon = page;
    root->gameObject().SetActive(false);
    return screen;
}

}  // namespace Zenthar
