#pragma once
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Zenthar {

/// The pause in play: its button freezes game time and opens the pause screen, with the sound
/// and music switches, resume and home.
class PanelPause : public platform::Component {
public:
    /// What a sound or music button reads: what a tap on it will do.
    static constexpr const char* kOn = "ON";
    static constexpr const char* kOff = "OFF";

    /// The first one created (a removed one counts as absent).
    static platform::Ref<PanelPause> instance;

    bool isShow = true;
    /// The labels of the sound and music buttons.
    platform::Ref<platform::Text> txtSound;
    platform::Ref<platform::Text> txtMusic;
    /// The pause screen the pause button opens.
    platform::Ref<platform::GameObject> objPanel;
    /// The home button's way back to the home screen, wired in the scene.
    platform::Event<> onClickHomeUI;

    void Awake() override;
    /// Each label names what a tap will do: "OFF" while the switch is on, "ON" while it is off.
    void Start() override;
    /// Flips the stored sound switch; switching off also stops a looping effect.
    void SoundONOFF();
    /// Flips the stored music switch; the play music stops or starts with it.
    void MusicONOFF();
    /// Freezes game time and shows the pause screen.
    void OnClick_Pause();
    /// Game time runs again; the pause screen hides.
    void OnClick_Resume();
    /// Leaves the level for the home screen.
    void OnClick_HomeUI();
};

}  // namespace Zenthar
