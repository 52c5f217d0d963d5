#pragma once
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace platform {

struct Sprite;

/// Where new particles set off from and which way they head.
enum class EmitShape {
    Cone,    ///< from the emitter, within `coneAngle` degrees either side of its up direction
    Circle,  ///< from a point within `radius` of the emitter, outward in any direction
};

/// A number of particles let out together, `time` seconds into each run.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// What an emitter makes: how often, how they move and how they look over their lives.
/// Distances are world units, times seconds.
struct ParticleSettings {
    /// The length of one run; a looping emitter starts a new run at its end, another stops.
    float duration = 5;
    bool looping = true;
    /// Starts playing whenever the emitter is enabled.
    bool playOnAwake = true;
    /// The most particles alive at once; emission beyond it is dropped.
    int maxParticles = 1000;

    /// Particles per second of a run, besides the bursts.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts{};

    EmitShape shape = EmitShape::Cone;
    float coneAngle = 25;
    float radius = 1;

    float startLifetime = 1;
    float startSpeed = 2;
    /// A steady pull on every particle, in units per second squared.
    Vector2 gravity{0, 0};

    /// Width over a particle's life, from birth to death.
    float startSize = 0.2f;
    float endSize = 0.2f;
    /// Colour over a particle's life; an end alpha of 0 fades it out.
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    /// The picture each particle shows; a soft round dot when empty.
    std::shared_ptr<const Sprite> sprite{};
};

}  // namespace platform
