#pragma once
#include <utility>
#include <vector>

#include "platform/anim/particle_settings.h"
#include "platform/base/vector.h"
#include "platform/render/renderer_2d.h"

namespace platform {

/// One live particle, in world space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;

    /// How far through its life: 0 at birth, 1 at death.
    float progress() const { return age / lifetime; }
};

/// A particle effect in the world: lets particles out from its transform by rate and bursts,
/// moves them under gravity and shades them over their lives. Every scatter is drawn through
/// platform::Random, so a seeded run repeats exactly; the motion does not depend on the frame
/// length.
///
/// Under a canvas's rect it emits from the world point behind the rect's centre and is drawn with
/// the canvas, in its tree order, so sparkles can burst over an interface picture.
///
///   auto* steam = object->AddComponent<ParticleSystem>(steamSettings);
///   steam->SetPlaybackSpeed(0.25f);
class ParticleSystem : public Renderer2D {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// What it emits; read afresh every frame, so changes apply at once.
    ParticleSettings settings;

    /// Starts a run, or resumes a paused one; playing on is left alone.
    void Play();
    /// Freezes the emitter and every particle where it is, until Play.
    void Pause();
    /// Stops emitting; the live particles go on until their lifetimes end. Play starts a new run.
    void Stop();
    /// Removes every live particle.
    void Clear() { particles_.clear(); }
    /// Lets out `count` particles now, playing or not, as far as the maximum allows.
    void Emit(int count) { Release(count, 0); }

    /// Emitting: played, and neither paused nor stopped since (nor at the end of a single run).
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// How fast its whole simulation runs: 1 as authored, 0.25 a quarter as fast.
    float playbackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float speed) { playbackSpeed_ = speed; }

    /// The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The colour a particle shows at its age, under this renderer's colour.
    Color ColorOf(const Particle& particle) const;
    /// The width a particle shows at its age, in world units.
    float SizeOf(const Particle& particle) const;
    /// Where new particles start: its own position, or under a canvas's rect, the world point
    /// the main camera shows at the rect's centre.
    Vector2 EmitOrigin() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(const DrawContext& context) const override;

private:
    enum class State { Stopped, Playing, Paused };

    /// Moves the emitter `seconds` on through its runs, emitting what falls due.
    void Run(double seconds);
    /// Emits what falls due after `from` and before `to` seconds into the run, each particle
    /// aged by the time since its own moment.
    void EmitBetween(double from, double to);
    void Release(int count, float age);
    Particle Spawn() const;
    float Heading() const;
    void DrawParticle(const DrawContext& context, const Particle& particle) const;

    State state_ = State::Stopped;
    float playbackSpeed_ = 1;
    double runTime_ = 0;  ///< seconds into the current run
    std::vector<Particle> particles_;
};

}  // namespace platform
