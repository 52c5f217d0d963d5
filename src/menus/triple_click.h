#pragma once
#include <cstdint>

#include "platform/core/coroutine.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace HackGameUI {

/// Tells single, double and triple taps of one button apart. The first tap raises
/// onAtLeastOneClick at once; a single or double tap is reported timeLimit seconds after its
/// last tap, when no further tap came; a triple tap is reported at once and the next tap starts a
/// new sequence.
class TripleClick : public Zenthar::PanelBase {
public:
    /// Seconds within which the next tap must follow.
    float timeLimit = 0.25f;
    /// The button whose taps count; taps of any other are ignored.
    platform::Ref<platform::Button> button;
    platform::Event<> onAtLeastOneClick;
    platform::Event<> onSingleClick;
    platform::Event<> onDoubleClick;
    platform::Event<> onTripleClick;
    /// Taps counted in the current sequence.
    int32_t clickCount = 0;
    /// The routine that will report a single or double tap, while one is pending.
    platform::RoutineHandle delayedClick;

    /// Makes sure its object catches taps (a button on it, added when missing) and counts those.
    void Start() override;
    /// A tap of `pressed`: counted when it is `button`.
    void Click(const platform::GameObject& pressed);

private:
    platform::Coroutine ReportAfterLimit(const platform::Event<>* report);
    void StopPending();
};

}  // namespace HackGameUI
