#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelBase;
class PanelHomeUI;

/// Builds the hidden developer panel (`HackGame`) on the home canvas, hidden, and the tap sequence
/// that opens it through `home`'s ShowHackGame: the logo tapped five times, then the hero three
/// times, all within four seconds. Its controls are `HackGame.Hint`, `HackGame.Coin`,
/// `HackGame.Gem`, `HackGame.OpenFullMap`, `HackGame.FinishAchievement`, `HackGame.NextDay`,
/// `HackGame.Reset`, `HackGame.On_Click_ActiveDebug`, the switch `HackGame.ShowButtonSkip` and the
/// close button `HackGame.Hide`; the debug overlay it switches is `objDebug`.
PanelBase* BuildHackGame(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
