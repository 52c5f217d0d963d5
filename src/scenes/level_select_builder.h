#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelBase;
class PanelHomeUI;

/// Builds the level-select screen, hidden, on `canvas`: fifteen pages of twelve level buttons
/// (`ItemLevel.Onclicked#1` … `#180`) in a pager that a swipe across the grid turns, the page
/// buttons `PanelSelectLV.OnClick_Back` and `PanelSelectLV.OnClick_Next`, and
/// `PanelSelectLV.OnClick_BackHome`.
PanelBase* BuildLevelSelect(platform::Transform& canvas, PanelHomeUI& home);

/// Builds the coming-soon notice, hidden, on `canvas`; a tap anywhere on it closes it and shows
/// the home screen. The level-select screen, when built, shows it for levels past the catalogue.
PanelBase* BuildComingSoon(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
