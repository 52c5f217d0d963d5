#pragma once
#include <vector>

#include "platform/core/ref.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform

namespace Zenthar {

/// The fight panel's effects, each made hidden (or idle) under `content`, the panel's part
/// that shakes; the panel's scenes show and play them. Particle sizes and speeds are in world
/// units (the play view is 10 units tall), as the engine's particles are.

/// The panel's ground line, where its figures stand (canvas units from the screen's centre).
inline constexpr float kFightGroundY = -260;

/// A cloud of dust along the charging statue's run, rising while it shows.
platform::ParticleSystem* CreateStatueDust(platform::Transform& content);
/// A burst of dust where the monkey lands by the boss, each time it is played.
platform::ParticleSystem* CreateMonkeyDust(platform::Transform& content);
/// Three sparks of a blow, idle until one is placed and played.
std::vector<platform::Ref<platform::ParticleSystem>> CreateHitSparks(platform::Transform& content);
/// The cracked ground of the statue's charge.
platform::GameObject* CreateCrackedGround(platform::Transform& content);
/// The screen shake under `panel`: each showing shakes `content` for a moment.
platform::GameObject* CreateScreenShake(platform::Transform& panel, platform::Transform& content);

}  // namespace Zenthar
