#pragma once
#include "platform/base/vector.h"

namespace platform {

class GameObject;
class PointerHandler;

/// The topmost interface object at a screen point whose picture catches taps (under canvas
/// groups that block them), or null.
GameObject* PickInterface(Vector2 screenPoint);

/// The topmost world object at a screen point whose collider belongs to an object that takes
/// pointer events, or null. Bodies and triggers of other objects let the press through.
GameObject* PickWorld(Vector2 screenPoint);

/// The handler of a press on `object`: the first PointerHandler on it or its parents.
PointerHandler* HandlerOf(GameObject* object);

}  // namespace platform
