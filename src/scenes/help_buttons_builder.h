#pragma once

namespace Zenthar {

class ControlCanvas;

/// The canvas's hint button (with its count and video badge) and its skip button.
void BuildHelpButtons(ControlCanvas& control);

}  // namespace Zenthar
