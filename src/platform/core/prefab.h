#pragma once
#include <functional>

#include "platform/base/vector.h"

namespace platform {

class GameObject;
class Transform;

/// A template of objects, the engine's "prefab": building it makes a fresh copy under `parent`
/// (null: at the scene's root) and returns the copy's root.
using Prefab = std::function<GameObject*(Transform* parent)>;

/// Builds a copy of `prefab` with every Awake held until the copy stands, places it at the
/// world `position` unrotated, and returns it.
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Transform* parent = nullptr);

}  // namespace platform
