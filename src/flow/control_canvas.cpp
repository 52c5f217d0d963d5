#include "flow/control_canvas.h"

#include "platform/scene_manager.h"
#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<ControlCanvas> ControlCanvas::instance;

void ControlCanvas::OnClick_Reset() {
    if (SoundMusicManager* sound = SoundMusicManager::instance.get()) sound->ClickButtonExit();
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

void ControlCanvas::OnClick_HomeUI() {
    platform::SceneManager::LoadScene("HomeUI_Scene");
}

}  // namespace Zenthar
