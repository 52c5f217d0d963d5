#pragma once

#include <string>

namespace platform {
class GameObject;
class TextMesh;
class Transform;
}  // namespace platform

namespace Zenthar {

class Locate;

/// An encounter's object standing on `node`: tagged "Enemy", with a trigger of `radius` that
/// the hero's body enters.
platform::GameObject* CreateEncounterObject(const std::string& name, const Locate& node,
                                            platform::Transform& root, float radius);

/// A power number standing above a figure on the board.
platform::TextMesh* AddPowerLabel(platform::GameObject& figure);

}  // namespace Zenthar
