#pragma once

namespace Zenthar {

class ControlCanvas;

/// The full-screen fight panel over the board, hidden until an ally or the fan plays a scene.
void BuildFightPanel(ControlCanvas& canvas);

}  // namespace Zenthar
