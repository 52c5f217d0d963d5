#pragma once
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Zenthar {

/// An on/off switch: a tap flips it, shows the label and picture of its new state and tells
/// the screen through `onClick`.
class ActiveONOFF : public platform::Component {
public:
    /// The labels and pictures of the two states; one of each shows.
    platform::Ref<platform::Text> txtON;
    platform::Ref<platform::Text> txtOFF;
    platform::Ref<platform::Image> activeON;
    platform::Ref<platform::Image> activeOFF;
    bool isOn = false;
    /// Fired after every tap, once the switch shows its new state.
    platform::Event<> onClick;

    /// The tap: flips the switch, shows it and fires `onClick`.
    void Onclick();
    /// Shows the label and picture of the current state.
    void UpdateState();
    /// Set or read the state without touching the look.
    void SetState(bool on) { isOn = on; }
    bool GetState() const { return isOn; }
};

}  // namespace Zenthar
