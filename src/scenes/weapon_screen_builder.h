#pragma once

namespace platform {
class Transform;
}

namespace Zenthar {

class PanelBase;
class PanelHomeUI;

/// Builds the weapon screen (`PanelChoseWeaponHero`), hidden, over the home panel on `canvas`:
/// the back button `PanelChoseWeaponHero.OnClick_BackHomeUI` (also the back key), the coin
/// balance, the weapon in use between turning rays, and the grid of weapon buttons
/// `PageWeaponHero.OnClickWeapon#1` … `#N`, one per catalogue weapon and locked places up to a
/// full row.
PanelBase* BuildWeaponScreen(platform::Transform& canvas, PanelHomeUI& home);

}  // namespace Zenthar
