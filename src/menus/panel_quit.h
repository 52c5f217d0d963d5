#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class RectTransform;
}

namespace Zenthar {

/// The home screen's question before the game quits, which the back key opens when no other
/// dialog is: Quit ends the game, Stay (or the back key again) closes the question.
class PanelQuit : public PanelBase {
public:
    /// The popup that pops in with the question and its two buttons.
    platform::Ref<platform::RectTransform> popup;

    /// Shows the panel with its popup popping in.
    void Show() override;
    /// Ends the game.
    void OnClick_Quit();
    /// Closes the question; the player stays at home.
    void OnClick_Stay();
};

}  // namespace Zenthar
