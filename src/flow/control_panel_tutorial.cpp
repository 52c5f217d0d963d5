/*
 * Reads the stored "currentLevel" once, when the component starts, and shows the panel that
 * belongs to it, if the scene supplies one. Level 1 takes its own path because its panel must not
 * block input; other levels go through PanelOf, whose null answer means there is nothing to show.
 */
#include "flow/control_panel_tutorial.h"

#include "menus/panel_tutorial.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/ui/canvas_group.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {
namespace {

/// Makes a panel and everything on it, its closing button included, let taps pass to what is
/// behind it.
void LetTapsThrough(PanelTutorial& panel) {
    auto* group = panel.GetComponent<platform::CanvasGroup>();
    // The flag lives on a canvas group, so a panel without one gets it here before the flag is
    // set.
    if (!group) group = panel.gameObject().AddComponent<platform::CanvasGroup>();
    group->blocksRaycasts = false;
}

}  // namespace

platform::Ref<ControlPanelTutorial> ControlPanelTutorial::instance;

void ControlPanelTutorial::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void ControlPanelTutorial::Start() {
    const int32_t level = CustomPlayerPrefs::GetInt("currentLevel");
    if (level == 1) {
        if (PanelTutorial* panel = panelTutMap1.get()) {
            LetTapsThrough(*panel);
            panel->Show();
        }
        return;
    }
    if (PanelTutorial* panel = PanelOf(level)) panel->Show();
}

PanelTutorial* ControlPanelTutorial::PanelOf(int32_t level) const {
    switch (level) {
        // Level 2 shows level 1's panel again, but without LetTapsThrough, so this time it catches
        // taps.
        case 2:
            return panelTutMap1.get();
        case 3:
            return panelTutMap3.get();
        case 6:
            return panelTutMap6.get();
        case 12:
            return panelTutMap12.get();
        case 25:
            return panelTutMap25.get();
        default:
            return nullptr;
    }
}

}  // namespace Zenthar
