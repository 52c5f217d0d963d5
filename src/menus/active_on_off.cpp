/*
 * A tap flips the flag, redraws the four parts from it and only then fires the event, so listeners
 * find the flag and the look already agreeing.
 */
#include "menus/active_on_off.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Zenthar {
namespace {

void ShowIf(platform::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

}  // namespace

void ActiveONOFF::Onclick() {
    isOn = !isOn;
    UpdateState();
    onClick.Invoke();
}

void ActiveONOFF::UpdateState() {
    ShowIf(txtON.get(), isOn);
    ShowIf(activeON.get(), isOn);
    ShowIf(txtOFF.get(), !isOn);
    ShowIf(activeOFF.get(), !isOn);
}

}  // namespace Zenthar
