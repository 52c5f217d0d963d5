/*
 * Holds one language's texts in memory and answers look-ups from them. On Awake the language comes
 * from the stored preference or, failing that, from the device, and its table is read; a later
 * choice replaces the table, notifies observers and is then stored. The static queries read the
 * preference and not the instance, so they also work when no manager exists.
 */
#include "localization/localization_manager.h"

#include <algorithm>

#include "localization/device_language.h"
#include "localization/language_table.h"
#include "localization/notification_center.h"
#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/os/device.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {
platform::Ref<LocalizationManager> LocalizationManager::instance;

void LocalizationManager::Awake() {
    if (platform::KeepFirstInstance(instance, this)) platform::DontDestroyOnLoad(&gameObject());
    SystemLanguageSelect();
    LoadListLanguage();
}

std::string LocalizationManager::GetLocalizedValue(Key key) const {
    // The table is keyed by the enumerator's name, so a key the table lacks yields
    // missingTextString and not an empty string.
    const auto found = localizedText.find(std::string(platform::NameOf(key)));
    return found == localizedText.end() ? missingTextString : found->second;
}

void LocalizationManager::ChooseLanguage(const std::string& language) {
    localizedText.clear();
    // The new table must be in place before the notification goes out, because labels look their
    // text up again while it is being delivered.
    LoadLocalizedText(language);
    NotificationCenter::DefaultCenter().PostNotification(this, "ChangeLanguage",
                                                         {{"LG", language}});
    SaveKey(language);
}

void LocalizationManager::SaveKey(const std::string& language) {
    const auto found = std::find_if(lstLanguage.begin(), lstLanguage.end(), [&](auto member) {
        return platform::NameOf(member) == language;
    });
    // The list is filled in enum order, so the position equals the enum value: "Spanish" is stored
    // as 3. Before LoadListLanguage has run the list is empty and every name would be stored as 0.
    const int position =
        found == lstLanguage.end() ? 0 : static_cast<int>(found - lstLanguage.begin());
    CustomPlayerPrefs::SetInt(keyGameLanguage, position);
}

void LocalizationManager::LoadListLanguage() {
    lstLanguage.clear();
    for (size_t i = 0; i < platform::EnumCount<LanguageChoose>(); ++i)
        lstLanguage.push_back(static_cast<LanguageChoose>(i));
}

LanguageChoose LocalizationManager::GetCurrentLanguage() {
    return GetLanguage(CustomPlayerPrefs::GetInt(kKeyGameLanguage));
}

LanguageChoose LocalizationManager::GetLanguage(int id) {
    // With fourteen languages, 0 to 13 are accepted; -1 or 14 gives English. The check comes
    // before the cast so that no value outside the enum gets out.
    const bool listed = id >= 0 && id < static_cast<int>(platform::EnumCount<LanguageChoose>());
    return listed ? static_cast<LanguageChoose>(id) : LanguageChoose::English;
}

const char* LocalizationManager::CurrentLocale() {
    return IcuLocaleOf(GetCurrentLanguage());
}

void LocalizationManager::SystemLanguageSelect() {
    if (CustomPlayerPrefs::HasKey(keyGameLanguage)) {
        const int stored = CustomPlayerPrefs::GetInt(keyGameLanguage);
        // A stored number that names no language shows English.
        language = GetLanguage(stored);
        platform::Log::Info("====================> Language choose: {}/ Id= {}",
                            platform::NameOf(language), stored);
    } else {
        language = GameLanguageOfDevice(platform::Device::SystemLanguage());
        // Storing the device's language fixes it: the next start finds the key and no longer asks
        // the device.
        CustomPlayerPrefs::SetInt(keyGameLanguage, static_cast<int>(language));
    }
    LoadLocalizedText(std::string(platform::NameOf(language)));
}

void LocalizationManager::LoadLocalizedText(const std::string& name) {
    // Emptying comes first because the reader rejects a name already in the map as occurring
    // twice, so leftovers of the previous language would make the load fail.
    localizedText = {};
    try {
        LoadLanguageTable(name, localizedText);
        isReady = true;
    } catch (const platform::ExitError& error) {
        // The error stops here, so the game goes on with a partial or empty table.
        platform::Log::Error("{}", error.what());
    }
}

}  // namespace Zenthar
