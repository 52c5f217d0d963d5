#pragma once
#include <vector>

#include "localization/language_choose.h"

namespace testing_support {

/// The fourteen languages in their settings order, for tests over every table.
inline std::vector<Zenthar::LanguageChoose> AllLanguages() {
    std::vector<Zenthar::LanguageChoose> languages;
    for (size_t i = 0; i < platform::EnumCount<Zenthar::LanguageChoose>(); ++i)
        languages.push_back(static_cast<Zenthar::LanguageChoose>(i));
    return languages;
}

}  // namespace testing_support
