#include "menus/panel_home_ui.h"

#include <algorithm>
#include <string>

#include "flow/game_manager.h"
#include "flow/levels.h"
#include "flow/popup_loading_lv.h"
#include "localization/localization_manager.h"
#include "localization/notification_center.h"
#include "platform/instance.h"
#include "platform/text.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<PanelHomeUI> PanelHomeUI::instance;

void PanelHomeUI::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelHomeUI::Start() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->MusicHome();
    LevelConfig::_LevelConfig();
    ShowLevelCurrent();
    NotificationCenter::DefaultCenter().AddObserver(this, "ChangeLanguage");
}

bool PanelHomeUI::OnNotification(const Notification& notification) {
    if (notification.name != "ChangeLanguage") return false;
    ShowLevelCurrent();
    return true;
}

void PanelHomeUI::ShowLevelCurrent() {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    if (!txtLevelCurrent || !localization) return;
    const int32_t shown = std::min(Game_Manager::GetLevel(), Levels::Count());
    txtLevelCurrent->SetText(localization->GetLocalizedValue(Key::Level) + " " +
                             std::to_string(shown));
}

void PanelHomeUI::OnClick_Start() {
    Hide();
    if (PopupLoadingLV* loading = popupLoadingLV.get()) loading->LoadButton();
}

}  // namespace Zenthar
