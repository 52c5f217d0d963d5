#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Image;
}

namespace Zenthar {

class PageWeaponHero;
class PanelHomeUI;
class SaveCoin;

/// The weapon screen: the coin balance, the weapon grid and the weapon in use between two
/// turning rays.
class PanelChoseWeaponHero : public PanelBase {
public:
    /// The first one created.
    static platform::Ref<PanelChoseWeaponHero> instance;

    /// The home panel the back button returns to.
    platform::Ref<PanelHomeUI> panelHomeUI;
    platform::Ref<PageWeaponHero> pageWeapon;
    platform::Ref<SaveCoin> coin;
    /// The rays behind the weapon in use, turning opposite ways.
    platform::Ref<platform::Image> light1, light2;

    void Awake() override;
    void Update() override;
    /// Opens with the coins counted up and the grid redrawn.
    void Show() override;
    /// Closes; the home hero takes up the weapon now in use.
    void Hide() override;
    /// The back button: this screen closes and the home screen shows.
    void OnClick_BackHomeUI();
};

}  // namespace Zenthar
