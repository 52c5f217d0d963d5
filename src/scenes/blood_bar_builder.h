#pragma once

namespace Zenthar {

class ControlCanvas;

/// The duel's health bars across the top of the canvas, hidden until a duel starts.
void BuildBloodBars(ControlCanvas& canvas);

}  // namespace Zenthar
