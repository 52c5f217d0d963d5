#include "scenes/pause_builder.h"

#include <functional>
#include <string>

#include "flow/control_canvas.h"
#include "menus/panel_pause.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/custom_player_prefs.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 190);
const platform::Vector2 kPopupSize{900, 900};
/// Under the replay button, in the corner the boards keep free of figures; a row lower while the
/// skip for developers stands there (its flag is read when the canvas starts, as here).
ui::Place PauseButtonPlace() {
    ui::Place place{{0, 1}, {115, -232}, {150, 110}};
    if (CustomPlayerPrefs::GetInt("isShowSkipButotn") == 1) place.position.y -= 127;
    return place;
}

platform::Text* Ink(platform::Text* text) {
    text->bold = true;
    text->SetColor(kInk);
    return text;
}

/// A row of the pause screen: its name on the left, the button that switches it on the right;
/// returns the button's label.
platform::Text* CreateSwitchRow(const std::string& name, platform::Transform& popup, Key key,
                                float y, std::function<void()> onClick) {
    Ink(ui::CreateLocalizedText("txt", popup, key, 60, {{0.5f, 0.5f}, {-170, y}, {420, 120}}));
    platform::Button* button = ui::CreateButton(
        name, popup, "art/ui/button", "", {{0.5f, 0.5f}, {200, y}, {300, 130}}, std::move(onClick));
    platform::Text* label = Ink(ui::CreateText("Text", button->transform(), "", 56, {}));
    label->rectTransform()->Stretch();
    return label;
}

void BuildPopup(PanelPause& pause, platform::Transform& panel) {
    platform::RectTransform* rect =
        ui::CreateRect("PopupPause", panel, {{0.5f, 0.5f}, {}, kPopupSize});
    platform::Transform& at = rect->transform();
    ui::CreateImage("Frame", at, "art/ui/panel", {{0.5f, 0.5f}, {}, kPopupSize});
    ui::CreateImage("Icon", at, "art/ui/icon_pause", {{0.5f, 0.5f}, {0, 330}, {120, 120}});
    pause.txtSound = CreateSwitchRow("PanelPause.SoundONOFF", at, Key::Sound, 160,
                                     [&pause] { pause.SoundONOFF(); });
    pause.txtMusic = CreateSwitchRow("PanelPause.MusicONOFF", at, Key::Music, 0,
                                     [&pause] { pause.MusicONOFF(); });
    platform::Button* resume = ui::CreateButton("PanelPause.OnClick_Resume", at, "art/ui/button",
                                                "", {{0.5f, 0.5f}, {-110, -250}, {460, 150}},
                                                [&pause] { pause.OnClick_Resume(); });
    Ink(ui::CreateLocalizedText("Text", resume->transform(), Key::Continue, 60, {}))
        ->rectTransform()
        ->Stretch();
    resume->gameObject().AddComponent<platform::BackButton>();
    ui::CreateIconButton("PanelPause.OnClick_HomeUI", at, "art/ui/icon_home",
                         {{0.5f, 0.5f}, {250, -250}, {170, 150}},
                         [&pause] { pause.OnClick_HomeUI(); });
}

}  // namespace

void BuildPause(ControlCanvas& control) {
    platform::Transform& canvas = control.transform();
    platform::RectTransform* root = ui::CreateStretched("PanelPause", canvas);
    auto* pause = root->gameObject().AddComponent<PanelPause>();
    platform::Button* button =
        ui::CreateIconButton("PanelPause.OnClick_Pause", canvas, "art/ui/icon_pause",
                             PauseButtonPlace(), [pause] { pause->OnClick_Pause(); });
    // Under the backdrop of the end screens, which covers the board's controls.
    button->transform().SetSiblingIndex(control.imgCanvas->transform().GetSiblingIndex());
    platform::RectTransform* panel = ui::CreateStretched("objPanel", root->transform());
    // The shade keeps taps from the board while the game is paused.
    panel->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    BuildPopup(*pause, panel->transform());
    panel->gameObject().SetActive(false);
    pause->objPanel = &panel->gameObject();
    pause->onClickHomeUI.AddListener([&control] { control.OnClick_HomeUI(); });
}

}  // namespace Zenthar
