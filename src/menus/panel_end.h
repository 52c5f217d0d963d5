#pragma once
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// The end of the shipped levels: shown where the next level would be one the catalogue does
/// not have, offering the last level again or the way home.
class PanelEnd : public PanelBase {
public:
    /// The first one created (a removed one counts as absent).
    static platform::Ref<PanelEnd> instance;
    /// The way home, wired by the scene to what the play screen's home button does.
    platform::Event<> goHome;

    void Awake() override;
    bool IsPopup() const override { return true; }
    /// Plays the level again: the current scene, reloaded.
    void Replay();
    /// Goes home through `goHome`.
    void OnClick_HomeUI();
};

}  // namespace Zenthar
