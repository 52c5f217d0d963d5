#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelHomeUI;
class PanelSetting;

/// Builds the settings screen over the home screen, hidden: the sound and music switches
/// (`PanelSetting.OnClick_Sound`, `PanelSetting.OnClick_Music`), the language list, the community
/// link (`PanelSetting.OnClick_Join`) with its no-network notice, the version, and the close
/// button `PanelSetting.OnClick_BackHome`, which the back key also clicks.
PanelSetting* BuildSettingPanel(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
