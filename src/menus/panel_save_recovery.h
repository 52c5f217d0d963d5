#pragma once
#include "menus/tap_filtered_panel.h"
#include "platform/core/ref.h"

namespace platform {
class RectTransform;
}

namespace Zenthar {

class LocalizedText;

/// The notice that tells the player, once, that their saved progress was found damaged: put
/// back from the last-good copy, or started anew when there was none. It pops in and closes by
/// itself like the no-network notice; a tap on it (a burst counting as one) closes it sooner.
class PanelSaveRecovery : public TapFilteredPanel {
public:
    platform::Ref<platform::RectTransform> popup;
    /// The message, its key chosen by what the store had to do.
    platform::Ref<LocalizedText> txtMessage;

    /// Shows the notice when the store reports (once per store) that it replaced a damaged
    /// file; otherwise leaves it hidden.
    void ShowIfRecovered();
    /// Shows the panel with a pop and closes it after the no-network notice's time.
    void Show() override;
};

}  // namespace Zenthar
