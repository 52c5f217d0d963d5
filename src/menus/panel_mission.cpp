/*
 * Writes the mission banner from the selected level's mission and the current language.
 * LoadPanelMissionGame looks up the text key, stores it in mission_ and registers for language
 * changes; OnNotification then rewrites the text from that stored key without looking the level up
 * again.
 */
#include "menus/panel_mission.h"

#include "localization/level_text.h"
#include "localization/localization_manager.h"
#include "localization/notification_center.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progress/levels.h"
#include "progress/variable_system.h"

namespace Zenthar {

std::optional<Key> PanelMission::MissionKey(MissionType mission) {
    switch (mission) {
        case MissionType::RecusePrincess:
            return Key::RescurePrincess;
        case MissionType::KillBuyon:
            return Key::KillBuyon;
        case MissionType::KillBoss:
            return Key::KillBoss;
        case MissionType::KillAllEnemy:
            return Key::KillAllEnemy;
    }
    // Reached only by a value outside the four cases, such as one cast from bad level data.
    return std::nullopt;
}

void PanelMission::Start() {
    if (sliderMission) sliderMission->SetValue(0);
}

void PanelMission::LoadPanelMissionGame() {
    const std::optional<Key> key =
        MissionKey(Levels::GetMissionLevel(VariableSystem::IDLevelSelect() - 1));
    if (!key) return;
    // Stored before ShowMission runs, which writes nothing while mission_ is empty.
    mission_ = key;
    NotificationCenter::DefaultCenter().AddObserver(this, "ChangeLanguage");
    ShowMission();
}

bool PanelMission::OnNotification(const Notification& notification) {
    if (notification.name != "ChangeLanguage") return false;
    ShowMission();
    return true;
}

void PanelMission::ShowMission() const {
    const LocalizationManager* localization = LocalizationManager::instance.get();
    if (!mission_ || !txtLevel || !localization) return;
    // The same "Level 5" as the end screens show.
    txtLevel->SetText(LevelText() + ": " + localization->GetLocalizedValue(*mission_));
}

}  // namespace Zenthar
