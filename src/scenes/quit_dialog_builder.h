#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelHomeUI;

/// Builds the home screen's question before quitting (`PanelQuit`: "Quit the game?" with the
/// buttons `PanelQuit.OnClick_Stay` and `PanelQuit.OnClick_Quit`), hidden, over everything else
/// on `canvas`, and the scene's back key, which opens it while the home panel shows and no other
/// dialog is open. The back key on the question itself stays.
void BuildQuitDialog(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
