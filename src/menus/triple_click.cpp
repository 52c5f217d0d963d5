/*
 * Counts one button's taps and keeps at most one delayed report pending: a second tap swaps the
 * single report for a double one, a third cancels it and reports at once. With timeLimit 0.25,
 * taps at 0 and 0.2 s give a double tap at 0.45 s.
 */
#include "menus/triple_click.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace HackGameUI {

void TripleClick::Start() {
    auto* trigger = GetComponent<platform::Button>();
    if (!trigger) trigger = gameObject().AddComponent<platform::Button>();
    trigger->AddListener([this] { Click(gameObject()); });
}

void TripleClick::Click(const platform::GameObject& pressed) {
    if (!button || &button->gameObject() != &pressed) return;
    switch (++clickCount) {
        case 1:
            onAtLeastOneClick.Invoke();
            delayedClick = StartCoroutine(ReportAfterLimit(&onSingleClick));
            return;
        case 2:
            StopPending();
            delayedClick = StartCoroutine(ReportAfterLimit(&onDoubleClick));
            return;
        default:
            StopPending();
            clickCount = 0;
            onTripleClick.Invoke();
    }
}

platform::Coroutine TripleClick::ReportAfterLimit(const platform::Event<>* report) {
    co_await platform::WaitForSeconds(timeLimit);
    // The state is cleared before the event, so a tap made from a listener starts a new sequence.
    delayedClick = {};
    clickCount = 0;
    report->Invoke();
}

void TripleClick::StopPending() {
    if (delayedClick) StopCoroutine(delayedClick);
    delayedClick = {};
}

}  // namespace HackGameUI
