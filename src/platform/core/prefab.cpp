/*
 * Builds a prefab's copy inside Engine::Construct, so its position and zero rotation are already
 * set when its components awaken.
 */
#include "platform/core/prefab.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform {

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
    GameObject* copy = nullptr;
    Engine::Current().Construct([&] {
        copy = prefab(parent);
        copy->transform().SetPosition(position);
        copy->transform().SetLocalEulerAngles({});
    });
    return copy;
}

}  // namespace platform
