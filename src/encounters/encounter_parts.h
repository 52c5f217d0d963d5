#pragma once

#include <string>

#include "platform/base/vector.h"

namespace platform {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace platform

namespace Zenthar {

class Locate;

/// An encounter's object standing on `node`: tagged "Enemy", with a trigger of `radius` that
/// the hero's body enters.
platform::GameObject* CreateEncounterObject(const std::string& name, const Locate& node,
                                            platform::Transform& root, float radius);

/// A smaller follower of an encounter's leader (a disciple, a ghost of a group), standing at
/// `spot` beside it.
platform::GameObject* CreateFollower(const std::string& name, platform::Transform& leader,
                                     platform::Vector3 spot, float scale);

/// The skeletal figure `figure` (a path under assets/) drawn at sorting `order` on `object`.
platform::SkeletonAnimation* AddFigure(platform::GameObject& object, const std::string& figure,
                                       int order);

}  // namespace Zenthar
