#pragma once

namespace Zenthar {

class ControlCanvas;

/// Builds the pause on the play canvas: the pause button `PanelPause.OnClick_Pause` beside the
/// replay button (under the end screens' backdrop, so that a level's end covers it), and the
/// hidden pause screen over the board, the banner and the tutorial cards, with the sound and
/// music buttons `PanelPause.SoundONOFF` and `PanelPause.MusicONOFF`, `PanelPause.OnClick_Resume`
/// (which the back key also clicks) and `PanelPause.OnClick_HomeUI`. Call it after the tutorial
/// cards and before the dialogs, which draw over it.
void BuildPause(ControlCanvas& control);

}  // namespace Zenthar
