#pragma once
#include <array>
#include <memory>
#include <vector>

#include "localization/notification.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace Zenthar {

class PopupLoadingLV;
class SaveCoin;

/// The home screen's main panel.
class PanelHomeUI : public PanelBase, public NotificationObserver {
public:
    static platform::Ref<PanelHomeUI> instance;

    /// The sub-screens the buttons open; each handler acts only when its screen is set.
    platform::Ref<PanelBase> panelSetting;
    platform::Ref<PanelBase> panelSelectLV;
    platform::Ref<PanelBase> dailyGift;
    platform::Ref<PanelBase> achievement;
    platform::Ref<PanelBase> panelCommingSoon;
    platform::Ref<PanelBase> panelChoseWeaponHero;
    platform::Ref<PanelBase> panelHackGame;
    /// The daily-gift and achievement buttons with their red dots.
    platform::Ref<platform::Button> btnDaily;
    platform::Ref<platform::Button> btnAchievement;
    platform::Ref<platform::Image> imgNotiDaily;
    platform::Ref<platform::Image> imgNotiAchievement;
    /// "Level N": the unlocked level, at most the catalogue's last.
    platform::Ref<platform::Text> txtLevelCurrent;
    /// The loading popup the play button opens.
    platform::Ref<PopupLoadingLV> popupLoadingLV;
    /// A decorative picture that turns without end.
    platform::Ref<platform::Image> img;
    /// The coin counter.
    platform::Ref<SaveCoin> Coin;
    /// The cross-promotion icon, showing the promoted games in turn.
    platform::Ref<platform::Image> imgIconGame;
    /// The three game-mode buttons with their icons, drawn with the first frame of sprFrameMode
    /// and the icons 0, 2 and 4 of sprIconMode (each mode's icon, then its dimmed twin).
    std::array<platform::Ref<platform::Button>, 3> btnMode;
    std::array<platform::Ref<platform::Image>, 3> imgMode;
    std::vector<std::shared_ptr<const platform::Sprite>> sprFrameMode;
    std::vector<std::shared_ptr<const platform::Sprite>> sprIconMode;

    void Awake() override;
    /// The icon rotation, the screen's data, the home music, the catalogue's level flags rebuilt
    /// and a bottom banner.
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The home screen again, refreshed, with the "back" click.
    void Show() override;
    void Hide() override;
    /// Shows the unlocked level again in a newly chosen language.
    bool OnNotification(const Notification& notification) override;

    /// The level to play, the red dots, the coin counter and the mode buttons, refreshed.
    void ConfigDataInHomeUI();
    void ShowLevelCurrent();
    /// Each mode button in its frame with its mode's icon.
    void ShowModes();
    /// The daily gift's dot (and the button's pulse) shows while a gift can be claimed.
    void Noti_DailyGift();
    /// The achievements' dot (and the button's pulse) shows while any can be claimed.
    void Noti_Achievement();
    /// The cross-promotion list arrived: the icon rotation starts again with it.
    void OnCbLoadMorgames();
    /// Opens the game the cross-promotion icon shows.
    void _OnClickMoregames();
    /// The play button: hides the home screen and plays the unlocked level.
    void OnClick_Start();
    /// Each with the click, hides the home screen and shows its sub-screen.
    void OnClick_SelectLV();
    void OnClick_Setting();
    void OnClick_DailyGift();
    void OnClick_Achievement();
    /// The weapon screen, without the click.
    void OnClick_ShopWeaponHero();
    /// The coming-soon notice over the home screen.
    void ShowPanelCommingSoon();
    /// Hides the home screen and does nothing else.
    void OnClick_Fort();
    /// The developer panel.
    void ShowHackGame();
};

}  // namespace Zenthar
