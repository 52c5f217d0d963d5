#pragma once
#include "platform/component.h"
#include "platform/ref.h"

namespace Zenthar {

/// The music and sound-effect service. Callers reach it through `instance`, which stays empty
/// (and the calls do nothing) while no scene carries the service.
class SoundMusicManager : public platform::Component {
public:
    static platform::Ref<SoundMusicManager> instance;

    /// Switches to the in-game music.
    void MusicGame();
};

}  // namespace Zenthar
