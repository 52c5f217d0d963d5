#pragma once

namespace Zenthar {

class ControlCanvas;

/// The tutorial layer of the play screen: the panels that teach a rule, each hiding the
/// canvas's home, hint and replay buttons while shown, the component that opens the level's
/// panel, and the level-1 picture behind the board. Built after the control canvas, so that it
/// starts after it.
void BuildTutorialPanels(const ControlCanvas& control);

}  // namespace Zenthar
