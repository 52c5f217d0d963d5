#pragma once
#include "flow/panel_base.h"
#include "localization/notification.h"
#include "platform/ref.h"

namespace platform {
class Text;
}

namespace Zenthar {

class PopupLoadingLV;

/// The home screen's main panel.
class PanelHomeUI : public PanelBase, public NotificationObserver {
public:
    static platform::Ref<PanelHomeUI> instance;

    /// "Level N": the unlocked level, at most the catalogue's last.
    platform::Ref<platform::Text> txtLevelCurrent;
    /// The loading popup the play button opens.
    platform::Ref<PopupLoadingLV> popupLoadingLV;

    void Awake() override;
    /// Starts the home music, rebuilds the catalogue's level flags and shows the level.
    void Start() override;
    /// Shows the unlocked level again in a newly chosen language.
    bool OnNotification(const Notification& notification) override;

    void ShowLevelCurrent();
    /// The play button: hides the home screen and plays the unlocked level.
    void OnClick_Start();
};

}  // namespace Zenthar
