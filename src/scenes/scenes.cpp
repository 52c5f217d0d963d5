#include "scenes/scenes.h"

#include "platform/core/scene_manager.h"
#include "platform/core/time.h"

namespace Zenthar {
namespace {

/// The scene's builder, run with game time flowing: the time scale belongs to the whole
/// process, and a pause left through a scene change must not freeze the next scene.
platform::SceneManager::Builder AtFullSpeed(void (*build)()) {
    return [build] {
        platform::Time::SetTimeScale(1);
        build();
    };
}

}  // namespace

void RegisterScenes() {
    platform::SceneManager::Register(kStartScene, AtFullSpeed(BuildStartScene));
    platform::SceneManager::Register(kHomeScene, AtFullSpeed(BuildHomeScene));
    platform::SceneManager::Register(kPlayScene, AtFullSpeed(BuildPlayScene));
}

}  // namespace Zenthar
