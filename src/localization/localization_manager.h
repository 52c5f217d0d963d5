#pragma once
#include <map>
#include <string>
#include <vector>

#include "localization/key.h"
#include "localization/language_choose.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// Picks the language (the stored choice, or on first start the device's), loads its table and
/// answers look-ups. One instance, kept across scene changes; a newcomer removes its object.
class LocalizationManager : public platform::Component {
public:
    static platform::Ref<LocalizationManager> instance;

    /// The loaded table: key name → text.
    std::map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";
    LanguageChoose language = LanguageChoose::English;
    static constexpr const char* kKeyGameLanguage = "GameLanguage";
    std::string keyGameLanguage = kKeyGameLanguage;
    std::vector<LanguageChoose> lstLanguage;

    void Awake() override;

    std::string GetLocalizedValue(Key key) const;
    /// Loads the table of `language` (a LanguageChoose member name), tells every label through
    /// the notification "ChangeLanguage" with data {"LG": language}, and stores the choice.
    void ChooseLanguage(const std::string& language);
    /// Stores the position of the member named exactly `language`, or 0 when none is.
    void SaveKey(const std::string& language);
    bool GetIsReady() const { return isReady; }
    void LoadListLanguage();

    /// The stored choice; English when nothing valid is stored.
    static LanguageChoose GetCurrentLanguage();
    /// The language at position `id`, English outside the list.
    static LanguageChoose GetLanguage(int id);
    /// The ICU locale of the current language, for case mapping.
    static const char* CurrentLocale();

private:
    void SystemLanguageSelect();
    /// Replaces the table with the one of `name`; on failure keeps what was read before it and
    /// leaves isReady as it was.
    void LoadLocalizedText(const std::string& name);
};

}  // namespace Zenthar
