/*
 * Counts taps in clickCount: the first of a burst raises one event and starts a timer, whose end
 * raises the other and resets the count.
 */
#include "menus/tap_filtered_panel.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace Zenthar {

void TapFilteredPanel::Start() {
    if (auto* graphic = GetComponent<platform::Graphic>()) graphic->raycastTarget = true;
}

void TapFilteredPanel::OnPointerClick(const platform::PointerEvent& /*event*/) {
    if (!platform::CanvasGroup::InteractableAt(gameObject())) return;
    // Later taps only raise the count; they do not extend the timer.
    if (++clickCount > 1) return;
    onAtLeastOneClick.Invoke();
    Invoke("SingleClick", timeLimit, [this] {
        onSingleClick.Invoke();
        clickCount = 0;
    });
}

}  // namespace Zenthar
