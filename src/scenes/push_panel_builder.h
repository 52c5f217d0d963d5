#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelPush;
class SaveCoin;

/// Builds the promotion panel on `canvas`, hidden, with its popup waiting below the screen:
/// the promoted game's icon and name over two turning light rays, the download button
/// `PopupPush._OnClickDownload` (showing the coin bonus) and the close button
/// `PanelPush.OnClick_Exit`. `coin` is the scene's coin counter that counts the bonus up
/// (none: the bonus is paid without a count).
PanelPush* BuildPanelPush(platform::Transform& canvas, SaveCoin* coin = nullptr);

}  // namespace Zenthar
