#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelAchievement;
class PanelHomeUI;

/// Builds the achievements screen, hidden, on the home scene's `canvas`: five rows, each with its
/// goal, progress bar, reward and claim button (`PopupAchievement.ClaimDefeatGiant`,
/// `ClaimSaveHostage`, `ClaimRescurePrincess`, `ClaimSlayDragon`, `ClaimSpent`), a coin counter
/// and the way back home (`PanelAchievement.OnClick_BackHomeUI`).
PanelAchievement* BuildAchievementPanel(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
