#include "scenes/tutorial_panels_builder.h"

#include <array>
#include <string>

#include "board/tutorial_panel.h"
#include "flow/control_canvas.h"
#include "flow/control_panel_tutorial.h"
#include "menus/panel_tutorial.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

// Over the mission banner (5) and under the control canvas (10), whose end screens cover a
// panel still shown when the level ends.
constexpr int kTutorialCanvasOrder = 6;
// Over the scenery backgrounds (-10), under the roads and nodes (1 and up).
constexpr int kPictureOrder = -9;

/// One tutorial panel: its field on ControlPanelTutorial, its card and where the card stands.
struct Card {
    platform::Ref<PanelTutorial> ControlPanelTutorial::*field;
    const char* name;
    const char* picture;
    ui::Place place;
    /// The veil over the screen behind the card.
    platform::Color veil;
};

// Each card stands clear of every node, figure and label of the boards it opens on, its caption
// included (the caption sits across its bottom edge), and above the bottom banner strip. The
// first card opens on level 1, where the board stays playable under it and no veil dims it, and
// on level 2: it keeps to the top right corner, over level 2's side node. The others dim the
// screen until a tap closes them: level 3's stands in the bottom left corner, beside the middle
// column, and level 6's in the middle of its ring of nodes. Level 12's board leaves no room for
// a card, so its card stands in the middle of the veiled screen.
const platform::Color kClear = platform::Color::FromBytes(0, 0, 0, 0);
const platform::Color kVeil = platform::Color::FromBytes(20, 26, 56, 110);
const ui::Place kTopRight{{1, 1}, {-16, -92}, {300, 534}, {1, 1}};
const ui::Place kBottomLeft{{0, 0}, {20, 264}, {380, 676}, {0, 0}};
const ui::Place kInsideTheRing{{0.5f, 0.5f}, {0, 97}, {336, 598}};
const ui::Place kMiddle{{0.5f, 0.5f}, {0, 0}, {630, 1120}};

const std::array<Card, 4> kCards{{
    {&ControlPanelTutorial::panelTutMap1, "panelTutMap1", "art/tutorial/panel_1", kTopRight,
     kClear},
    {&ControlPanelTutorial::panelTutMap3, "panelTutMap3", "art/tutorial/panel_3", kBottomLeft,
     kVeil},
    {&ControlPanelTutorial::panelTutMap6, "panelTutMap6", "art/tutorial/panel_6", kInsideTheRing,
     kVeil},
    {&ControlPanelTutorial::panelTutMap12, "panelTutMap12", "art/tutorial/panel_12", kMiddle,
     kVeil},
}};

// As wide as its card, and tall enough for two lines where a language needs them there.
constexpr float kCaptionHeight = 88;
constexpr float kCaptionFontSize = 30;
/// Keeps the caption's text on the dark track of its pill, off the rim and the rounded ends.
constexpr platform::Vector2 kCaptionMargin{24, 12};
const platform::Color kCaptionText = platform::Color::FromBytes(255, 240, 168);

platform::Button* CanvasButton(const ControlCanvas& control, const std::string& name) {
    const platform::Transform* found = control.transform().Find(name);
    return found ? found->gameObject().GetComponent<platform::Button>() : nullptr;
}

/// "Tap to continue" on a pill across the card's bottom edge; taps go through it to the
/// panel's closing button.
platform::GameObject* BuildCaption(platform::Transform& card, float width) {
    platform::Image* pill = ui::CreateImage("TapToContinue", card, "art/ui/loading_bar_frame",
                                            {{0.5f, 0}, {0, 0}, {width, kCaptionHeight}});
    pill->raycastTarget = false;
    platform::Text* text = ui::CreateLocalizedText("Text", pill->transform(), Key::TapToContinue,
                                                   kCaptionFontSize, {});
    text->rectTransform()->Stretch();
    text->margin = kCaptionMargin;
    text->bold = true;
    text->SetColor(kCaptionText);
    return &pill->gameObject();
}

/// A hidden panel: a full-screen button that closes it, and the card drawn over that button.
PanelTutorial* BuildPanel(const Card& card, platform::Transform& canvas,
                          const ControlCanvas& control) {
    platform::RectTransform* root = ui::CreateStretched(card.name, canvas);
    auto* panel = root->gameObject().AddComponent<PanelTutorial>();
    platform::Button* close = ui::CreateButton("PanelTutorial.Hide", root->transform(), "", "", {},
                                               [panel] { panel->Hide(); });
    close->GetComponent<platform::RectTransform>()->Stretch();
    close->gameObject().AddComponent<platform::BackButton>();
    close->GetComponent<platform::Image>()->SetColor(card.veil);
    platform::Image* picture = ui::CreateImage("Card", root->transform(), card.picture, card.place);
    picture->raycastTarget = false;
    panel->tapToContinue = BuildCaption(picture->transform(), card.place.size.x);
    panel->btnBackHome = CanvasButton(control, "ControlCanvas.OnClick_HomeUI");
    panel->btnReplay = CanvasButton(control, "ControlCanvas.OnClick_Reset");
    panel->btnHint = control.btnHint;
    root->gameObject().SetActive(false);
    return panel;
}

/// The level-1 picture, a light frame drawn behind the board at the camera's centre.
void BuildLevelOnePicture() {
    auto* object = platform::GameObject::Create("TutorialPanel");
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = kPictureOrder;
    auto* picture = object->AddComponent<TutorialPanel>();
    picture->imgPanel = renderer;
    picture->panelTutLV1 = platform::Sprite::Load("art/tutorial/level_1");
    picture->isShow = true;
}

}  // namespace

void BuildTutorialPanels(const ControlCanvas& control) {
    platform::Canvas* canvas = ui::CreateCanvas("TutorialCanvas", kTutorialCanvasOrder);
    auto* tutorials = canvas->gameObject().AddComponent<ControlPanelTutorial>();
    for (const Card& card : kCards)
        tutorials->*card.field = BuildPanel(card, canvas->transform(), control);
    BuildLevelOnePicture();
}

}  // namespace Zenthar
