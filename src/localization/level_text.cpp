#include "localization/level_text.h"

#include "localization/localization_manager.h"
#include "platform/text/case_mapping.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {

std::string LevelText(bool upper) {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    std::string word = localization ? localization->GetLocalizedValue(Key::Level) : "";
    if (upper) word = platform::UpperCase(word, LocalizationManager::CurrentLocale());
    return word + " " + std::to_string(CustomPlayerPrefs::GetInt("currentLevel"));
}

}  // namespace Zenthar
