#pragma once
#include <array>

#include "platform/base/enum_names.h"

namespace Zenthar {

/// The languages the game offers, in the order of the settings list; the stored choice
/// "GameLanguage" is the position, which equals the value.
enum class LanguageChoose {
    English,
    Vietnamese,
    Portuguese,
    Spanish,
    French,
    German,
    Italian,
    Korean,
    Russian,
    Arabic,
    Indonesian,
    Chinese,
    Turkish,
    Japanese,
};

/// The ICU locale whose rules the language's case mapping follows.
const char* IcuLocaleOf(LanguageChoose language);

}  // namespace Zenthar

template <>
struct platform::EnumNames<Zenthar::LanguageChoose> {
    static constexpr std::array names{"English",    "Vietnamese", "Portuguese", "Spanish", "French",
                                      "German",     "Italian",    "Korean",     "Russian", "Arabic",
                                      "Indonesian", "Chinese",    "Turkish",    "Japanese"};
};

static_assert(platform::EnumCount<Zenthar::LanguageChoose>() ==
              static_cast<size_t>(Zenthar::LanguageChoose::Japanese) + 1);
