/*
 * Builds the duel's panel of two mirrored sides, each with a portrait, a bar and a number, and
 * hands it to the canvas. BuildSide creates one side and returns the three widgets that change
 * during play. BuildBloodBars runs it for hero and boss, copies the results into one
 * PanelBloodBar, hides the panel and stores it in the canvas. The images are not raycast targets,
 * so they take no taps from the play screen.
 */
#include "scenes/blood_bar_builder.h"

#include "encounters/panel_blood_bar.h"
#include "flow/control_canvas.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

// The panel fits between the corner buttons of the play screen, which stay over it.
constexpr float kPanelWidth = 660;
// With centres 265 units from the middle, a portrait's outer edge lies at 265 + 60 = 325, just
// inside the panel's half width of 330.
constexpr float kPortraitSide = 120;
constexpr float kBarWidth = 180;
constexpr float kBarHeight = 56;

/// One side's portrait, bar and number: the hero on the left (`side` −1), his opponent on the
/// right (+1).
struct Side {
    platform::Image* portrait;
    platform::Slider* bar;
    platform::Text* number;
};

// `side` multiplies each horizontal offset, so −1 mirrors the layout of +1. On the right the bar
// covers x 10 to 190 and the portrait starts at 205; the left side has the same distances with the
// sign turned.
Side BuildSide(platform::Transform& panel, const char* name, float side, platform::Color fill) {
    const float portraitX = side * 265;
    const float barX = side * 100;
    platform::Image* frame =
        ui::CreateImage(std::string("img") + name, panel, "art/ui/portrait_frame",
                        {{0.5f, 0.5f}, {portraitX, 0}, {kPortraitSide, kPortraitSide}});
    frame->raycastTarget = false;
    platform::Image* portrait = ui::CreateImage("Portrait", frame->transform(), "", {});
    portrait->rectTransform()->Stretch();
    portrait->raycastTarget = false;
    platform::Image* track =
        ui::CreateImage(std::string("slider") + name, panel, "art/ui/loading_bar_frame",
                        {{0.5f, 0.5f}, {barX, -20}, {kBarWidth, kBarHeight}});
    track->raycastTarget = false;
    platform::Image* level =
        ui::CreateImage("Fill", track->transform(), "art/ui/loading_bar_fill", {});
    level->rectTransform()->Stretch();
    // A Filled image can be drawn in part, which lets the slider shorten the bar without resizing
    // the picture.
    level->type = platform::Image::Type::Filled;
    level->SetColor(fill);
    level->raycastTarget = false;
    auto* bar = track->gameObject().AddComponent<platform::Slider>();
    bar->fillImage = level;
    // The slider only displays a value; the player must not be able to drag it.
    bar->interactable = false;
    // Starts full. The fill image is already assigned, so the slider has something to apply the
    // value to.
    bar->SetValue(1);
    platform::Text* number = ui::CreateText(std::string("txt") + name, panel, "", 52,
                                            {{0.5f, 0.5f}, {barX, 40}, {kBarWidth, 64}});
    number->bold = true;
    number->SetColor(platform::Color::White());
    return {portrait, bar, number};
}

}  // namespace

// Half of the height, 95, is added to the panel's vertical place below, which puts its lower edge
// 30 units above the banner clearance.
constexpr platform::Vector2 kBarsSize{kPanelWidth, 190};
/// Along the foot of the screen, clear of the banner: the duel is zoomed in on the upper half,
/// and the top holds the level's buttons.
const ui::Place kBars{{0.5f, 0}, {0, ui::kBannerClearance + 30 + kBarsSize.y / 2}, kBarsSize};

void BuildBloodBars(ControlCanvas& canvas) {
    platform::RectTransform* root = ui::CreateRect("PanelBloodBar", canvas.transform(), kBars);
    platform::Image* plate = ui::CreateImage("Plate", root->transform(), "", {});
    plate->rectTransform()->Stretch();
    plate->SetColor(platform::Color::FromBytes(27, 31, 58, 170));
    plate->raycastTarget = false;
    const Side hero =
        BuildSide(root->transform(), "Hero", -1, platform::Color::FromBytes(96, 214, 120));
    const Side boss =
        BuildSide(root->transform(), "Boss", 1, platform::Color::FromBytes(236, 84, 84));

    // Added once both sides stand, so all six references can be filled in one go before the panel
    // is hidden and given to the canvas.
    auto* bars = root->gameObject().AddComponent<PanelBloodBar>();
    bars->txtHero = hero.number;
    bars->txtBoss = boss.number;
    bars->sliderHero = hero.bar;
    bars->sliderBoss = boss.bar;
    bars->imgHero = hero.portrait;
    bars->imgBoss = boss.portrait;
    root->gameObject().SetActive(false);
    canvas.panelBoodBar = bars;
}

}  // namespace Zenthar
