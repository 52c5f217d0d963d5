#pragma once
#include <cstdint>

#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/panel_base.h"

namespace Zenthar {

class PanelHomeUI;

/// The home scene's loading popup: the play button or a level button stores the level to play
/// and loads the play scene behind a bar that fills over at least 101 frames.
class PopupLoadingLV : public PanelBase {
public:
    platform::Ref<platform::Text> txtLoading;
    platform::Ref<platform::Slider> slider;
    /// The home panel, hidden while this popup shows.
    platform::Ref<PanelHomeUI> panelHomeUI;
    /// The progress counter.
    int m = 0;

    /// The play button: plays the unlocked level (the last one once every level is unlocked).
    void LoadButton();
    /// Plays `level`: stores it as the level to load and the level being played.
    void LoadLevel(int32_t level);

private:
    platform::Coroutine LoadScene();
};

}  // namespace Zenthar
