#pragma once
#include <string>

#include "localization/language_choose.h"

namespace Zenthar {

/// The game language for a device language, given as its ISO 639 code ("pt", "zh", ...):
/// the offered language of that code, English for every other.
LanguageChoose GameLanguageOfDevice(const std::string& languageCode);

}  // namespace Zenthar
