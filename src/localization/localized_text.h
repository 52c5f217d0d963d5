#pragma once
#include <string>

#include "localization/key.h"
#include "localization/notification.h"
#include "platform/core/component.h"

namespace Zenthar {

/// Fills the label it sits on from the current language's table, and again when the language
/// changes (the notification "ChangeLanguage").
class LocalizedText : public platform::Component, public NotificationObserver {
public:
    bool isNotLocalize = false;
    Key key = Key::TapToStart;
    bool isUpper = false;
    bool isLower = false;
    /// Lower-case the text, then upper-case its first character.
    bool isUpperFrChar = false;
    /// Title case by English (United States) rules.
    bool isUpperAllFrChar = false;
    bool isStartAddString = false;
    std::string keyStartString;
    bool isEndAddString = false;
    std::string keyEndString;

    void OnEnable() override;
    void Start() override;
    bool OnNotification(const Notification& notification) override;

    void ChangeLanguage(const Notification& notification);
    /// Puts SetText(key) on the label; any failure leaves the label as it was.
    void SetLanguage(Key key);
    /// The table's text with the case rules and the added texts applied. Throws
    /// std::invalid_argument ("There is no first letter") for isUpperFrChar on an empty text.
    std::string SetText(Key key) const;

    /// `s` lower-cased with its first character upper-cased.
    static std::string FirstLetterToUpperCase(const std::string& s);

private:
    void Localize();
};

}  // namespace Zenthar
