#pragma once
#include "localization/language_choose.h"
#include "localization/notification.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Dropdown;
class Text;
}  // namespace platform

namespace Zenthar {

class ActiveONOFF;
class PanelHomeUI;
class PanelNoNetWork;
class PopupSetting;

/// The settings screen over the home screen: the sound and music switches, the language, the
/// version and the community link.
class PanelSetting : public PanelBase, public NotificationObserver {
public:
    /// The home screen it returns to.
    platform::Ref<PanelHomeUI> panelHomeUI;
    /// The stored sound and music switches.
    platform::Ref<ActiveONOFF> btnSound;
    platform::Ref<ActiveONOFF> btnMusic;
    platform::Ref<PopupSetting> popupSetting;
    /// Shown when the community link finds no internet.
    platform::Ref<PanelNoNetWork> panelNoNetWork;
    /// "Version: <the application's version>", in the current language.
    platform::Ref<platform::Text> txtVersion;
    /// The chosen language's name, upper-cased.
    platform::Ref<platform::Text> txtLanguage;
    /// The fourteen languages, in the order of the stored choice.
    platform::Ref<platform::Dropdown> dropDownLanguage;

    /// The switches show the stored sound and music choices.
    void Start() override;
    /// Another way of choosing the language: the list, the version and its caption follow it.
    bool OnNotification(const Notification& notification) override;
    /// Selects the current language, writes the version and slides the popup in.
    void Show() override;
    /// Back to the home screen; the panel hides once the popup has slid away.
    void OnClick_BackHome();
    /// Stores the sound switch as it now stands.
    void OnClick_Sound();
    /// Stores the music switch and starts or stops the home music with it.
    void OnClick_Music();
    /// Opens the community group, or the no-network notice when the internet is out of reach.
    void OnClick_Join();
    /// The drop-down changed: the game switches to the chosen language at once.
    void ChangeLanguage();

private:
    /// The list shows `language`, or its last entry when it is shorter.
    void SelectLanguage(LanguageChoose language);
    void ShowVersion();
    void UpperCaseLanguage();
};

}  // namespace Zenthar
