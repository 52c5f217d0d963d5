#pragma once
#include <cstdint>
#include <optional>

#include "localization/key.h"
#include "localization/notification.h"
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace Zenthar {

enum class MissionType : uint8_t;

/// The mission banner of the play scene: the level number and what wins it, filled when a
/// level is built and again whenever the language changes (the notification "ChangeLanguage").
class PanelMission : public PanelBase, public NotificationObserver {
public:
    /// "Level 5: Defeat all enemies" in the current language.
    platform::Ref<platform::Text> txtLevel;
    /// The banner's progress bar; it stands empty.
    platform::Ref<platform::Slider> sliderMission;

    /// The text key that names `mission`; none for a value outside the four missions.
    static std::optional<Key> MissionKey(MissionType mission);

    /// Empties the progress bar.
    void Start() override;
    /// Fills the banner with the level and the mission of the level being played; a mission
    /// outside the four known ones leaves the text as it was.
    void LoadPanelMissionGame();
    /// Writes the banner again in the new language.
    bool OnNotification(const Notification& notification) override;

private:
    /// Writes "Level 5: <mission>" from the current table.
    void ShowMission() const;

    /// What the banner shows; none until a level with a known mission is built.
    std::optional<Key> mission_;
};

}  // namespace Zenthar
