/*
 * Keeps the settings controls in step with the stored sound, music and language choices. The
 * language can change from the drop-down, through ChangeLanguage(), or elsewhere, through a notice
 * that names it; both paths end by rewriting the version line and the capitals of the caption. The
 * switch handlers store whatever state their button holds when they run.
 */
#include "menus/panel_setting.h"

#include <algorithm>
#include <optional>
#include <string>

#include "localization/localization_manager.h"
#include "localization/notification_center.h"
#include "menus/active_on_off.h"
#include "menus/panel_home_ui.h"
#include "menus/panel_no_net_work.h"
#include "menus/popup_motion.h"
#include "menus/popup_setting.h"
#include "platform/base/enum_names.h"
#include "platform/os/device.h"
#include "platform/text/case_mapping.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "services/tesk_interface.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {
namespace {

void ShowSwitch(ActiveONOFF* button, bool on) {
    if (!button) return;
    button->isOn = on;
    button->UpdateState();
}

/// The language a "ChangeLanguage" notice names, if it names one.
std::optional<LanguageChoose> NamedLanguage(const Notification& notification) {
    // The result is empty when the notice has no data, has no "LG" entry or names no known
    // language; the drop-down then keeps its selection.
    if (!notification.data) return std::nullopt;
    const auto found = notification.data->find("LG");
    if (found == notification.data->end()) return std::nullopt;
    return platform::EnumFromName<LanguageChoose>(found->second);
}

}  // namespace

void PanelSetting::Start() {
    ShowSwitch(btnSound.get(), SoundMusicManager::GetSound() == 1);
    ShowSwitch(btnMusic.get(), SoundMusicManager::GetMusic() == 1);
    NotificationCenter::DefaultCenter().AddObserver(this, "ChangeLanguage");
}

bool PanelSetting::OnNotification(const Notification& notification) {
    if (notification.name != "ChangeLanguage") return false;
    // Told before the choice is stored: the language comes with the notice.
    if (const auto language = NamedLanguage(notification)) SelectLanguage(*language);
    ShowVersion();
    UpperCaseLanguage();
    return true;
}

void PanelSetting::Show() {
    SelectLanguage(LocalizationManager::GetCurrentLanguage());
    ShowVersion();
    UpperCaseLanguage();
    PanelBase::Show();
    if (PopupSetting* popup = popupSetting.get()) popup->Show();
}

void PanelSetting::OnClick_BackHome() {
    if (PanelHomeUI* home = panelHomeUI.get()) home->Show();
    if (PopupSetting* popup = popupSetting.get()) popup->Hide();
    Invoke("Hide", PopupMotion::kSlideSeconds, [this] { Hide(); });
}

void PanelSetting::OnClick_Sound() {
    if (btnSound) SoundMusicManager::SetSound(btnSound->isOn ? 1 : 0);
}

void PanelSetting::OnClick_Music() {
    if (!btnMusic) return;
    SoundMusicManager::SetMusic(btnMusic->isOn ? 1 : 0);
    // Called for on and off alike, after the new value is stored.
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->MusicHome();
}

void PanelSetting::OnClick_Join() {
    // Any kind of connection counts. When connected but without a service object, the tap does
    // nothing and the notice stays closed.
    if (platform::Device::InternetReachability() != platform::NetworkReachability::NotReachable) {
        if (Tesk_Interface* services = Tesk_Interface::current.get()) services->JoinGroup();
        return;
    }
    if (PanelNoNetWork* notice = panelNoNetWork.get()) notice->Show();
}

void PanelSetting::ChangeLanguage() {
    if (!dropDownLanguage) return;
    // The drop-down yields an index; GetLanguage() turns it into a language, which is handed on by
    // its name.
    const LanguageChoose chosen = LocalizationManager::GetLanguage(dropDownLanguage->value());
    if (LocalizationManager* localization = LocalizationManager::instance.get())
        localization->ChooseLanguage(std::string(platform::NameOf(chosen)));
    ShowVersion();
    UpperCaseLanguage();
}

void PanelSetting::SelectLanguage(LanguageChoose language) {
    platform::Dropdown* languages = dropDownLanguage.get();
    if (!languages) return;
    const int last = static_cast<int>(languages->options.size()) - 1;
    // With fourteen entries last is 13, so a language value of 20 would select 13. An empty list
    // makes last -1, which the outer max lifts to 0. Setting the value without notifying keeps a
    // selection made from code from coming back as a player's choice through ChangeLanguage().
    languages->SetValueWithoutNotify(std::max(0, std::min(static_cast<int>(language), last)));
}

void PanelSetting::ShowVersion() {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    // Without the label or the manager the old text stays.
    if (!txtVersion || !localization) return;
    txtVersion->SetText(localization->GetLocalizedValue(Key::version) + ": " +
                        platform::Device::ApplicationVersion());
}

void PanelSetting::UpperCaseLanguage() {
    if (!txtLanguage) return;
    // Works on the text the label already holds, so it has to run after whatever writes that
    // label. The locale is passed because capitals depend on the language: Turkish turns i into İ.
    txtLanguage->SetText(
        platform::UpperCase(txtLanguage->text(), LocalizationManager::CurrentLocale()));
}

}  // namespace Zenthar
