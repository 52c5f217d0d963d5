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

// The first card also stands over the first board, which stays playable under it: it keeps to
// the right edge, beside the board's middle column, with no veil. The others stand in the
// middle of a veiled screen until a tap closes them.
const platform::Color kClear = platform::Color::FromBytes(0, 0, 0, 0);
const platform::Color kVeil = platform::Color::FromBytes(20, 26, 56, 110);
const ui::Place kBesideBoard{{0.5f, 0.5f}, {336, 130}, {360, 640}};
const ui::Place kMiddle{{0.5f, 0.5f}, {0, 0}, {630, 1120}};

const std::array<Card, 4> kCards{{
    {&ControlPanelTutorial::panelTutMap1, "panelTutMap1", "art/tutorial/panel_1", kBesideBoard,
     kClear},
    {&ControlPanelTutorial::panelTutMap3, "panelTutMap3", "art/tutorial/panel_3", kMiddle, kVeil},
    {&ControlPanelTutorial::panelTutMap6, "panelTutMap6", "art/tutorial/panel_6", kMiddle, kVeil},
    {&ControlPanelTutorial::panelTutMap12, "panelTutMap12", "art/tutorial/panel_12", kMiddle,
     kVeil},
}};

platform::Button* CanvasButton(const ControlCanvas& control, const std::string& name) {
    const platform::Transform* found = control.transform().Find(name);
    return found ? found->gameObject().GetComponent<platform::Button>() : nullptr;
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
    ui::CreateImage("Card", root->transform(), card.picture, card.place)->raycastTarget = false;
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
