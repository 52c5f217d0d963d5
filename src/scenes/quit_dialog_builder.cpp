/*
 * Builds the question asked before quitting and wires both of its answers to PanelQuit. The panel
 * component is created first, since the answers' callbacks refer to it, and the popup is then
 * handed to it. The root ends up inactive; the scene's back key, also created here, calls
 * PanelQuit::Show when no dialog is open and the home panel is showing.
 */
#include "scenes/quit_dialog_builder.h"

#include <functional>
#include <string>

#include "localization/key.h"
#include "menus/panel_home_ui.h"
#include "menus/panel_quit.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/scene_services.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 190);
const platform::Vector2 kPopupSize{880, 620};
// With centres at -195 and 195, the answers span 25 to 365 on each side. That leaves 50 units
// between them and 75 to the popup's edge at 440.
const platform::Vector2 kButtonSize{340, 130};

/// One of the question's two answers: the plain face with its label.
platform::Button* CreateAnswer(const std::string& name, platform::Transform& popup, Key label,
                               float x, std::function<void()> onClick) {
    platform::Button* button =
        ui::CreateButton(name, popup, "art/ui/button", "", {{0.5f, 0.5f}, {x, -150}, kButtonSize},
                         std::move(onClick));
    platform::Text* text = ui::CreateLocalizedText("Text", button->transform(), label, 56, {});
    // The empty place given above is replaced here: the label takes the whole button face,
    // whatever its size.
    text->rectTransform()->Stretch();
    text->bold = true;
    text->SetColor(kInk);
    return button;
}

platform::RectTransform* BuildPopup(PanelQuit& quit, platform::Transform& panel) {
    platform::RectTransform* popup =
        ui::CreateRect("PopupQuit", panel, {{0.5f, 0.5f}, {}, kPopupSize});
    // At zero scale the popup and its children are invisible even when the root is active, so it
    // has to be scaled up to be seen.
    popup->transform().SetLocalScale({0, 0, 0});
    ui::CreateImage("Frame", popup->transform(), "art/ui/panel", {{0.5f, 0.5f}, {}, kPopupSize});
    platform::Text* question =
        ui::CreateLocalizedText("txtQuestion", popup->transform(), Key::QuitQuestion, 68,
                                {{0.5f, 0.5f}, {0, 90}, {760, 220}});
    question->bold = true;
    question->SetColor(kInk);
    platform::Button* stay = CreateAnswer("PanelQuit.OnClick_Stay", popup->transform(), Key::Stay,
                                          -195, [&quit] { quit.OnClick_Stay(); });
    // The back key on the question answers it as the safe choice.
    stay->gameObject().AddComponent<platform::BackButton>();
    CreateAnswer("PanelQuit.OnClick_Quit", popup->transform(), Key::Quit, 195,
                 [&quit] { quit.OnClick_Quit(); });
    return popup;
}

}  // namespace

// A scene that calls this already gets its back key and needs no CreateBackKey of its own. Call it
// after the canvas's other content, so that the question draws on top.
void BuildQuitDialog(platform::Transform& canvas, PanelHomeUI& home) {
    platform::RectTransform* root = ui::CreateStretched("PanelQuit", canvas);
    // The shade keeps taps from the home screen behind the question.
    root->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    auto* quit = root->gameObject().AddComponent<PanelQuit>();
    quit->popup = BuildPopup(*quit, root->transform());
    root->gameObject().SetActive(false);
    // Not while a level loads behind the loading popup, which hides the home panel.
    CreateBackKey().whenNothingOpen = [quit = platform::Ref<PanelQuit>(quit),
                                       home = platform::Ref<PanelHomeUI>(&home)] {
        // The back key sits on an object of its own, outside this panel, so both references are
        // tested before use in case either panel is gone.
        if (quit && home && home->isShow) quit->Show();
    };
}

}  // namespace Zenthar
