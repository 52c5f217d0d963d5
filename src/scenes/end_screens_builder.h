#pragma once

namespace Zenthar {

class ControlCanvas;

/// Builds the play canvas's end of a level: the backdrop, the win and lose screens, and the
/// canvas's replay and home buttons above them (which is how those screens offer both).
void BuildEndScreens(ControlCanvas& canvas);

}  // namespace Zenthar
