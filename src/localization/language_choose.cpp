/*
 * Turns a language into its locale by using the enum value as an array index.
 */
#include "localization/language_choose.h"

namespace Zenthar {

const char* IcuLocaleOf(LanguageChoose language) {
    // Entries follow the enum's order: Portuguese, value 2, gets "pt". A member added without an
    // entry here would get a null pointer.
    static constexpr std::array<const char*, platform::EnumCount<LanguageChoose>()> locales{
        "en", "vi", "pt", "es", "fr", "de", "it", "ko", "ru", "ar", "id", "zh", "tr", "ja"};
    const auto index = static_cast<size_t>(language);
    return index < locales.size() ? locales[index] : "en";
}

}  // namespace Zenthar
