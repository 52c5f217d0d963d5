#pragma once

namespace Zenthar {

class SoundMusicManager;

/// Builds the sound service's object with its two players ("music" and "sound" in the audio
/// record) and every clip field read from assets/sounds/<field>.json, and returns the service.
/// Every scene builder calls it once; the creation rule keeps one service per run, and a
/// newcomer that will remove itself is built without clips.
SoundMusicManager* CreateSoundMusicManager();

}  // namespace Zenthar
