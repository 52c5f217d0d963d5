/*
 * Builds what the play canvas shows when a level ends: the backdrop, the win screen with its coin
 * shower and weapon gift, the lose screen, and the replay and home buttons. Small helpers make the
 * shared parts, while each screen's builder attaches its component and stores the widgets in its
 * fields. Creation order is drawing order, so the backdrop is made first and the replay and home
 * buttons last. ControlCanvas receives the backdrop and the two screens; the shower and the gift
 * hang from the win screen.
 */
#include "scenes/end_screens_builder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "flow/control_canvas.h"
#include "flow/panel_add_coin.h"
#include "flow/panel_lose.h"
#include "flow/panel_weapon_gift.h"
#include "flow/panel_win.h"
#include "platform/anim/skeleton_graphic.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/custom_player_prefs.h"
#include "progress/levels.h"
#include "progress/weapons.h"
#include "scenes/picture_warm_up.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 190);
constexpr float kHeroScale = 2.6f;
/// Where the coin shower's counter stands, above the win screen's frame.
constexpr platform::Vector2 kCoinFrame{0, 700};
/// The height of the level's name, on the title's ribbon.
constexpr float kLevelNameY = 380;
/// Where the weapon gift shows the weapon.
constexpr platform::Vector2 kWeaponPlace{0, 110};

/// A dialog panel in the middle of the screen, hidden until shown.
platform::RectTransform* CreatePanel(const std::string& name, platform::Transform& canvas) {
    platform::RectTransform* root = ui::CreateStretched(name, canvas);
    // The frame is the first child, so whatever a screen adds afterwards draws over it.
    ui::CreateImage("Frame", root->transform(), "art/ui/panel",
                    {{0.5f, 0.5f}, {0, -40}, {900, 1100}});
    root->gameObject().SetActive(false);
    return root;
}

platform::SkeletonGraphic* CreateHero(platform::Transform& panel, const std::string& animation) {
    platform::RectTransform* rect =
        ui::CreateRect("Hero", panel, {{0.5f, 0.5f}, {-150, -330}, {10, 10}});
    // The scale sets how large the hero appears; the 10 by 10 rect merely places the figure.
    rect->transform().SetLocalScale({kHeroScale, kHeroScale, 1});
    auto* hero = rect->gameObject().AddComponent<platform::SkeletonGraphic>();
    // Otherwise the figure could catch taps meant for the buttons around it.
    hero->raycastTarget = false;
    hero->startingAnimation = animation;
    hero->startingLoop = true;
    hero->SetFigure("figures/hero");
    return hero;
}

/// The screen's title behind the level's name, whose ribbon it carries; it takes no taps.
platform::SkeletonGraphic* CreateTitle(platform::Transform& panel, const std::string& figure) {
    platform::RectTransform* rect =
        ui::CreateRect("Title", panel, {{0.5f, 0.5f}, {0, kLevelNameY}, {10, 10}});
    auto* title = rect->gameObject().AddComponent<platform::SkeletonGraphic>();
    title->raycastTarget = false;
    // No starting animation is given here: the screens name the entrance and idle clips in
    // `titleAnim` and `titleIdle`.
    title->SetFigure(figure);
    return title;
}

// The text starts empty for the screen to fill in. Its box is fixed at 800 by 120, so a caller
// with less room has to resize it afterwards, as the coin counter does.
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
    // The caption is a separate localized child, which is why the button's own text is left empty
    // above.
    platform::Text* text = ui::CreateLocalizedText("Text", button->transform(), label, 60, {});
    text->rectTransform()->Stretch();
    text->bold = true;
    text->SetColor(kInk);
    return button;
}

// Hands the two layers back through the reference parameters, so that the shower and the gift each
// keep their own pair. Both layers share one centre and size, with the second over the first.
void CreateLights(platform::Transform& parent, platform::Vector2 at, float side,
                  platform::Ref<platform::Image>& light1, platform::Ref<platform::Image>& light2) {
    light1 = ui::CreateDecoration("light1", parent, "art/push/light_rays_a",
                                  {{0.5f, 0.5f}, at, {side, side}});
    light2 = ui::CreateDecoration("light2", parent, "art/push/light_rays_b",
                                  {{0.5f, 0.5f}, at, {side, side}});
}

/// The coin shower over the win screen: rays behind a coin counter above the frame, and the
/// coins that fly into it from the reward text. Nothing of it takes taps.
PanelAddCoin* BuildCoinShower(platform::Transform& panel, platform::Text* txtCoinGift) {
    platform::RectTransform* root = ui::CreateStretched("PanelAddCoin", panel);
    auto* shower = root->gameObject().AddComponent<PanelAddCoin>();
    platform::Transform& at = root->transform();
    // The rays come before the frame so that the counter draws over them.
    CreateLights(at, kCoinFrame, 560, shower->light1, shower->light2);
    platform::Image* frame = ui::CreateDecoration("FrameCoin", at, "art/ui/button",
                                                  {{0.5f, 0.5f}, kCoinFrame, {400, 140}});
    shower->FrameCoin = frame;
    ui::CreateDecoration("imgCoinFrame", frame->transform(), "art/ui/coin",
                         {{0.5f, 0.5f}, {-130, 6}, {110, 110}});
    shower->txtCoin = CreateLabel("txtCoin", frame->transform(), 64, 6);
    // The label's standard box is twice as wide as the 400-unit frame. At 230 wide and moved 50 to
    // the right it spans -65 to 165, which clears the coin picture, whose right edge is at -130 +
    // 55 = -75.
    shower->txtCoin->rectTransform()->SetSizeDelta({230, 110});
    shower->txtCoin->rectTransform()->SetAnchoredPosition({50, 6});
    // Lies exactly on the counter's coin. That picture is placed relative to the frame and this
    // rect relative to the shower's root, so the frame's position is added: {0, 700} + {-130, 6} =
    // {-130, 706}. If the coin picture moves, this offset has to move with it.
    shower->parent = ui::CreateRect(
        "parent", at, {{0.5f, 0.5f}, kCoinFrame + platform::Vector2{-130, 6}, {10, 10}});
    // Stands just below the reward text, which BuildWin puts at a height of 220.
    shower->imgCoinParent = ui::CreateRect("imgCoinParent", at, {{0.5f, 0.5f}, {0, 180}, {10, 10}});
    platform::Image* coin =
        ui::CreateDecoration("imgCoin", at, "art/ui/coin", {{0.5f, 0.5f}, {}, {100, 100}});
    coin->gameObject().SetActive(false);
    shower->imgCoin = coin;
    shower->txtCoinGift = txtCoinGift;
    root->gameObject().SetActive(false);
    return shower;
}

/// One hidden picture per catalogue weapon, as the hero holds it, tilted up.
void CreateWeaponPictures(PanelWeaponGift& gift, platform::Transform& parent) {
    // Pictures are appended in catalogue order, so a weapon's index is also its place in
    // `listImageWeapon`. They share one spot, so showing two at once would overlap them.
    for (int32_t index = 0; index < Weapons::Count(); ++index) {
        const std::string& name = Weapons::GetNameWeapon(index);
        platform::Image* picture =
            ui::CreateDecoration("imgWeapon_" + name, parent, "figures/hero/weapons/" + name,
                                 {{0.5f, 0.5f}, kWeaponPlace, {460, 300}});
        // Fits the weapon inside the 460 by 300 box in its own proportions instead of stretching
        // it.
        picture->preserveAspect = true;
        picture->transform().SetLocalEulerAngles({0, 0, 35});
        picture->gameObject().SetActive(false);
        gift.listImageWeapon.push_back(picture);
    }
}

/// The weapon gift over the win screen, behind a shade that keeps taps from it.
PanelWeaponGift* BuildWeaponGift(platform::Transform& panel, PanelWin& win) {
    platform::RectTransform* root = ui::CreateStretched("PanelWeaponGift", panel);
    root->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    auto* gift = root->gameObject().AddComponent<PanelWeaponGift>();
    platform::Transform& at = root->transform();
    ui::CreateImage("Frame", at, "art/ui/panel", {{0.5f, 0.5f}, {0, -40}, {900, 1100}});
    // Made between the frame and the weapon pictures, so the rays show on the frame but behind the
    // weapon.
    CreateLights(at, kWeaponPlace, 760, gift->light1, gift->light2);
    platform::Text* title = ui::CreateLocalizedText("txtNewWeapon", at, Key::NewWeapon, 80,
                                                    {{0.5f, 0.5f}, {0, 400}, {800, 120}});
    title->bold = true;
    title->SetColor(kInk);
    CreateWeaponPictures(*gift, at);
    platform::Button* get = CreateButton("PanelWeaponGift.OnClickGet", at, Key::Getit, {0, -260},
                                         [gift] { gift->OnClickGet(); });
    platform::Image* badge = ui::CreateDecoration("imgADS", get->transform(), "art/ui/video_badge",
                                                  {{0, 0.5f}, {10, 20}, {112, 80}});
    // This badge starts hidden and the gift keeps a pointer to it, whereas the win screen's badge
    // stays visible and is not kept.
    badge->gameObject().SetActive(false);
    gift->imgADS = badge;
    CreateButton("PanelWeaponGift.DontGetWeapon", at, Key::Loseit, {0, -440},
                 [gift] { gift->DontGetWeapon(); });
    // The gift is a child of the win panel, so this link points back to the screen that holds it.
    gift->panelWin = &win;
    root->gameObject().SetActive(false);
    return gift;
}

PanelWin* BuildWin(platform::Transform& canvas) {
    platform::RectTransform* root = CreatePanel("PanelWin", canvas);
    auto* win = root->gameObject().AddComponent<PanelWin>();
    if (PictureWarmUp::Wanted()) {
        // Next plays the level after this one (past the last, the end panel shows instead).
        root->gameObject().AddComponent<PictureWarmUp>()->level = [] {
            // Worked out on each call, not at build time, so it follows the saved level. With 30
            // levels, level 12 gives 13 and level 30 gives min(31, 30) = 30.
            return std::min(CustomPlayerPrefs::GetInt("currentLevel") + 1, Levels::Count());
        };
    }
    platform::Transform& panel = root->transform();
    win->titleWin = CreateTitle(panel, "figures/title_win");
    win->titleAnim = "title_in";
    win->titleIdle = "title_idle";
    // Created after the title at the same height, so the name draws on top of the ribbon.
    win->txtLevelCurrent = CreateLabel("txtLevelCurrent", panel, 96, kLevelNameY);
    win->txtCoinGift = CreateLabel("txtCoinGift", panel, 84, 220);
    win->txtDiamodGift = CreateLabel("txtDiamodGift", panel, 84, 110);
    win->Hero = CreateHero(panel, "win");
    win->heroWin = {"win", "win_2"};
    win->getWeapon = "get_item";
    win->slotHand_L = "slotHand_L";
    win->btnContinue = CreateButton("PanelWin.OnClick_Next", panel, Key::Continue, {0, -440},
                                    [win] { win->OnClick_Next(); });
    // Flattened to nothing, so the button is active but unseen until something scales it up.
    // Restart on the lose screen is switched off instead.
    win->btnContinue->transform().SetLocalScale({0, 0, 1});
    // Made directly because it is smaller than the standard button and its caption is a plain text
    // set by the screen, not a translated key.
    platform::Button* video =
        ui::CreateButton("PanelWin.RewardedADS", panel, "art/ui/button", "",
                         {{0.5f, 0.5f}, {210, -140}, {320, 130}}, [win] { win->RewardedADS(); });
    win->btnRewardADS = video;
    win->txtRewardADS = CreateLabel("txtRewardADS", video->transform(), 56, 6);
    // The badge on the button's corner says the coins come with a video.
    ui::CreateImage("imgADS", video->transform(), "art/ui/video_badge",
                    {{0, 1}, {10, -6}, {84, 60}})
        ->raycastTarget = false;
    // Needs `txtCoinGift` to exist already, as the shower keeps a pointer to it. Built after the
    // screen's own widgets, the shower draws over them, and the gift that follows draws over the
    // shower.
    win->panelAddCoin = BuildCoinShower(panel, win->txtCoinGift.get());
    win->panelWeaponGift = BuildWeaponGift(panel, *win);
    return win;
}

PanelLose* BuildLose(platform::Transform& canvas) {
    platform::RectTransform* root = CreatePanel("PanelLose", canvas);
    auto* lose = root->gameObject().AddComponent<PanelLose>();
    platform::Transform& panel = root->transform();
    lose->titleLose = CreateTitle(panel, "figures/title_lose");
    lose->titleAnim = "title_in";
    lose->titleIdle = "title_idle";
    lose->txtLevel = CreateLabel("txtLevel", panel, 96, kLevelNameY);
    lose->Hero = CreateHero(panel, "lose");
    lose->heroAnimLose = "lose";
    lose->slotHand_L = "slotHand_L";
    // Takes the same place as Continue on the win screen, {0, -440}.
    lose->btnRePlay = CreateButton("PanelLose.OnClick_Reset", panel, Key::Restart, {0, -440},
                                   [lose] { lose->OnClick_Reset(); });
    // Inactive from the start; the screen holds the pointer through which it can be switched on.
    lose->btnRePlay->gameObject().SetActive(false);
    // The screen hides it when it starts; it stands where a later layout may offer it.
    lose->btnSkip = ui::CreateIconButton("PanelLose.On_Click_Skip", panel, "art/ui/icon_skip",
                                         {{0.5f, 0.5f}, {300, -440}, {180, 140}},
                                         [lose] { lose->On_Click_Skip(); });
    return lose;
}

void BuildReplayAndHome(ControlCanvas& control, platform::Transform& canvas) {
    // Anchored to the canvas corner, so the button keeps its distance from the edges at any screen
    // size: its left side is 115 - 85 = 30 units in and its top 105 - 65 = 40 down. Home mirrors
    // this on the right.
    ui::CreateIconButton("ControlCanvas.OnClick_Reset", canvas, "art/ui/icon_replay",
                         {{0, 1}, {115, -105}, {170, 130}},
                         [&control] { control.OnClick_Reset(); });
    ui::CreateIconButton("ControlCanvas.OnClick_HomeUI", canvas, "art/ui/icon_home",
                         {{1, 1}, {-115, -105}, {170, 130}},
                         [&control] { control.OnClick_HomeUI(); });
}

}  // namespace

void BuildEndScreens(ControlCanvas& control) {
    platform::Transform& canvas = control.transform();
    platform::Image* backdrop = ui::CreateImage("imgCanvas", canvas, "", {});
    backdrop->rectTransform()->Stretch();
    // Hidden and without a picture until a level ends.
    backdrop->gameObject().SetActive(false);
    control.imgCanvas = backdrop;
    // The order matters to whoever picks by index: entry 0 is the win picture, entry 1 the lose
    // picture.
    control.sprCanvas = {platform::Sprite::Load("art/ui/backdrop_win"),
                         platform::Sprite::Load("art/ui/backdrop_lose")};
    control.panelWin = BuildWin(canvas);
    control.panelLose = BuildLose(canvas);
    // These two buttons are not hidden, so they are also on the canvas while the level is being
    // played.
    BuildReplayAndHome(control, canvas);
}

}  // namespace Zenthar
