#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

class PanelHomeUI;
class PopupAchievement;
class SaveCoin;

/// The achievements screen of the home scene: the popup with the five goals and a coin counter.
class PanelAchievement : public PanelBase {
public:
    /// Seconds the popup takes to slide away before the screen hides.
    static constexpr float kHideDelay = 0.25f;

    platform::Ref<PopupAchievement> popupAchievement;
    platform::Ref<PanelHomeUI> panelHomeUI;
    platform::Ref<SaveCoin> Coin;

    /// Shows the screen with its popup and the coin balance.
    void Show() override;
    /// Back to the home screen: the popup slides away and the screen hides after it.
    void OnClick_BackHomeUI();
};

}  // namespace Zenthar
