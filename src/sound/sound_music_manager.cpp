#include "sound/sound_music_manager.h"

namespace Zenthar {

platform::Ref<SoundMusicManager> SoundMusicManager::instance;

void SoundMusicManager::MusicGame() {}

}  // namespace Zenthar
