#pragma once

namespace Zenthar {

class ControlCanvas;

/// Builds the end of the shipped levels, hidden, over everything else on the play canvas, and
/// hands it to the canvas: `PanelEnd.Replay` plays the last level again, `PanelEnd.OnClick_HomeUI`
/// (also the back key) goes home as the canvas's home button does.
void BuildPanelEnd(ControlCanvas& canvas);

}  // namespace Zenthar
