#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

class PanelTutorial;

/// Opens the tutorial panel of the level being played when that level introduces a rule.
/// It starts after the control canvas, whose start shows the buttons a panel hides.
class ControlPanelTutorial : public platform::Component {
public:
    static platform::Ref<ControlPanelTutorial> instance;

    /// The panels by the level that first shows them; any of them may be absent.
    platform::Ref<PanelTutorial> panelTutMap1, panelTutMap3, panelTutMap6, panelTutMap12,
        panelTutMap25;

    void Awake() override;
    /// Shows the panel of "currentLevel", if it has one. On level 1 the panel lets taps
    /// through, so that the board under it stays playable.
    void Start() override;

private:
    /// The panel that catches taps until closed on `level`; null for levels without one.
    PanelTutorial* PanelOf(int32_t level) const;
};

}  // namespace Zenthar
