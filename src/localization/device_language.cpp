/*
 * Looks a device's language code up in a fixed table that is built on the first call.
 */
#include "localization/device_language.h"

#include <map>

namespace Zenthar {

LanguageChoose GameLanguageOfDevice(const std::string& languageCode) {
    static const std::map<std::string, LanguageChoose> kByCode{
        {"ar", LanguageChoose::Arabic},     {"zh", LanguageChoose::Chinese},
        {"fr", LanguageChoose::French},     {"de", LanguageChoose::German},
        {"id", LanguageChoose::Indonesian}, {"in", LanguageChoose::Indonesian},  // the old code
        {"it", LanguageChoose::Italian},    {"ja", LanguageChoose::Japanese},
        {"ko", LanguageChoose::Korean},     {"pt", LanguageChoose::Portuguese},
        {"ru", LanguageChoose::Russian},    {"es", LanguageChoose::Spanish},
        {"tr", LanguageChoose::Turkish},    {"vi", LanguageChoose::Vietnamese},
    };
    // The match is exact and case-sensitive: "pt" finds Portuguese, while "PT" or "pt-BR" finds
    // nothing and gives English, as "en" does, having no entry of its own.
    const auto found = kByCode.find(languageCode);
    return found == kByCode.end() ? LanguageChoose::English : found->second;
}

}  // namespace Zenthar
