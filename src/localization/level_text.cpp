/*
 * Joins the localized word for a level with the stored level number.
 */
#include "localization/level_text.h"

#include "localization/localization_manager.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {

std::string LevelText() {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    // Without a manager the word is empty and the result begins with the space, as in " 5".
    const std::string word = localization ? localization->GetLocalizedValue(Key::Level) : "";
    return word + " " + std::to_string(CustomPlayerPrefs::GetInt("currentLevel"));
}

}  // namespace Zenthar
