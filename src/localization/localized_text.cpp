/*
 * Keeps a text component in step with the chosen language. Enabling or starting the component
 * registers it on the message board and fills the label at once; each "ChangeLanguage"
 * notification fills it again from the manager's table. The text passes through the case options
 * and then gets its added strings. Nothing here unregisters, as the board itself drops observers
 * that are gone.
 */
#include "localization/localized_text.h"

#include <stdexcept>

#include "localization/localization_manager.h"
#include "localization/notification_center.h"
#include "platform/core/game_object.h"
#include "platform/text/case_mapping.h"
#include "platform/ui/text.h"

namespace Zenthar {
namespace {

/// The culture of title case, the same for every label.
constexpr const char* kTitleCulture = "en_US";

}  // namespace

void LocalizedText::OnEnable() {
    Localize();
}

void LocalizedText::Start() {
    Localize();
}

void LocalizedText::Localize() {
    if (isNotLocalize) return;
    // Both OnEnable and Start come through here; the board ignores a repeated registration, so the
    // label is still told once per change.
    NotificationCenter::DefaultCenter().AddObserver(this, "ChangeLanguage");
    SetLanguage(key);
}

bool LocalizedText::OnNotification(const Notification& notification) {
    if (notification.name != "ChangeLanguage") return false;
    ChangeLanguage(notification);
    return true;
}

void LocalizedText::ChangeLanguage(const Notification&) {
    SetLanguage(key);
}

void LocalizedText::SetLanguage(Key shown) {
    auto* label = gameObject().GetComponent<platform::Text>();
    if (!label || !LocalizationManager::instance) return;
    try {
        // SetText builds the whole string before the label is touched, so an exception cannot
        // leave a half-made text on it.
        label->SetText(SetText(shown));
    } catch (const std::exception&) {
        // The label keeps its text.
    }
}

std::string LocalizedText::SetText(Key shown) const {
    if (!LocalizationManager::instance) throw std::logic_error("no localization manager");
    std::string text = LocalizationManager::instance->GetLocalizedValue(shown);
    const char* locale = LocalizationManager::CurrentLocale();
    // The options apply in sequence and a later one works on the earlier one's result: with
    // isUpper and isUpperFrChar both set, "play" becomes "PLAY" and then "Play".
    if (isUpper) text = platform::UpperCase(text, locale);
    if (isLower) text = platform::LowerCase(text, locale);
    if (isUpperFrChar) text = FirstLetterToUpperCase(text);
    if (isUpperAllFrChar) text = platform::TitleCase(text, kTitleCulture);
    // The added strings come after the case steps and so keep their own spelling.
    if (isStartAddString) text = keyStartString + text;
    if (isEndAddString) text += keyEndString;
    return text;
}

std::string LocalizedText::FirstLetterToUpperCase(const std::string& s) {
    // An empty table text ends here; SetLanguage catches the exception.
    if (s.empty()) throw std::invalid_argument("There is no first letter");
    const char* locale = LocalizationManager::CurrentLocale();
    return platform::UpperFirstCharacter(platform::LowerCase(s, locale), locale);
}

}  // namespace Zenthar
