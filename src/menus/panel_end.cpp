/*
 * Reloads the active scene to replay, or raises an event to go home.
 */
#include "menus/panel_end.h"

#include "platform/core/instance.h"
#include "platform/core/scene_manager.h"

namespace Zenthar {

platform::Ref<PanelEnd> PanelEnd::instance;

void PanelEnd::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelEnd::Replay() {
    // The name is read at the call, so no level is fixed here.
    platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

void PanelEnd::OnClick_HomeUI() {
    goHome.Invoke();
}

}  // namespace Zenthar
