#pragma once
#include "board/player_properties.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The play scene's keeper of the hero of the loaded level, and the step to the next level.
class GamePlayController : public platform::Component {
public:
    static platform::Ref<GamePlayController> instance;

    /// The hero's power component of the loaded level.
    platform::Ref<PlayerProperties> player_HeadMain;
    PlayerProperties* Player_HeadMain() const { return player_HeadMain.get(); }

    /// Loads the unlocked level.
    void LoadLV();
    /// After a win's next button or a skip (which advanced the level being played): the next
    /// level, or the end panel after the last one (home where the scene has none).
    void LoadLevelNext();

    void Awake() override;
    void OnDestroy() override;

private:
    /// After `level`, the last one: the end panel over the screen.
    void ShowEnd(int32_t level);
};

}  // namespace Zenthar
