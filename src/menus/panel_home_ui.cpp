#include "menus/panel_home_ui.h"

#include "flow/levels.h"
#include "platform/instance.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<PanelHomeUI> PanelHomeUI::instance;

void PanelHomeUI::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelHomeUI::Start() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->MusicHome();
    LevelConfig::_LevelConfig();
}

}  // namespace Zenthar
