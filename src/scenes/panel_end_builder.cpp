/*
 * Builds the end panel under the control canvas, with two lines of text and a replay and a home
 * button. Replay is handled by the PanelEnd alone, while going home passes through two objects:
 * the button calls the panel, and the panel's goHome event calls the canvas. Nothing is returned,
 * so canvas.panelEnd is how the rest of the game reaches the panel.
 */
#include "scenes/panel_end_builder.h"

#include "flow/control_canvas.h"
#include "menus/panel_end.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/dialog_parts.h"
#include "scenes/ui_factory.h"

namespace Zenthar {

void BuildPanelEnd(ControlCanvas& canvas) {
    platform::RectTransform* root = dialog::CreateShadedPanel("PanelEnd", canvas.transform());
    auto* panel = root->gameObject().AddComponent<PanelEnd>();
    platform::RectTransform* popup =
        dialog::CreatePopup("PopupEnd", root->transform(), {900, 700}, 0, 1);
    // With the popup itself active, showing or hiding the root is enough.
    popup->gameObject().SetActive(true);
    platform::Transform& at = popup->transform();
    dialog::CreateLabel(ui::CreateLocalizedText("txtComingSoon", at, Key::ComingSoon, 72,
                                                {{0.5f, 0.5f}, {0, 200}, {760, 130}}));
    dialog::CreateLabel(ui::CreateLocalizedText("txtWeHope", at, Key::WeHope, 48,
                                                {{0.5f, 0.5f}, {0, 40}, {760, 150}}));
    ui::CreateIconButton("PanelEnd.Replay", at, "art/ui/icon_replay",
                         {{0.5f, 0.5f}, {-150, -180}, {170, 170}}, [panel] { panel->Replay(); });
    platform::Button* home = ui::CreateIconButton("PanelEnd.OnClick_HomeUI", at, "art/ui/icon_home",
                                                  {{0.5f, 0.5f}, {150, -180}, {170, 170}},
                                                  [panel] { panel->OnClick_HomeUI(); });
    home->gameObject().AddComponent<platform::BackButton>();
    // Keeps a reference to the canvas, which therefore has to live as long as the panel built
    // under it.
    panel->goHome.AddListener([&canvas] { canvas.OnClick_HomeUI(); });
    canvas.panelEnd = panel;
}

}  // namespace Zenthar
