#include "scenes/scenes.h"

#include "platform/core/scene_manager.h"

namespace Zenthar {

void RegisterScenes() {
    platform::SceneManager::Register(kStartScene, BuildStartScene);
    platform::SceneManager::Register(kHomeScene, BuildHomeScene);
    platform::SceneManager::Register(kPlayScene, BuildPlayScene);
}

}  // namespace Zenthar
