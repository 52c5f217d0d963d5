#include "menus/panel_mission.h"

namespace Zenthar {

void PanelMission::LoadPanelMissionGame() {}

}  // namespace Zenthar
