#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

/// A run never shorter than this, so that a looping emitter of length 0 still moves on.
constexpr double kShortestRun = 1e-3;
/// The rings a soft dot is laid in.
constexpr int kDotRings = 3;
/// The heading of an unturned emitter's cone, in degrees: straight up.
constexpr float kUp = 90;

/// Moves a particle `seconds` on. Constant acceleration integrates exactly, so however a span
/// of time is cut into frames the particle lands in the same place.
void Advance(Particle& particle, Vector2 gravity, float seconds) {
    particle.position =
        particle.position + particle.velocity * seconds + gravity * (seconds * seconds / 2);
    particle.velocity = particle.velocity + gravity * seconds;
    particle.age += seconds;
}

bool Dead(const Particle& particle) {
    return particle.age >= particle.lifetime;
}

Vector2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

/// A round dot that thins out toward its rim: faint rings laid over one another, each smaller
/// than the last.
void SoftDot(const DrawContext& context, Vector2 centre, float radius, Color color) {
    color.a /= kDotRings;
    for (int ring = kDotRings; ring > 0; --ring)
        context.Circle(centre, radius * static_cast<float>(ring) / kDotRings, color);
}

}  // namespace

void ParticleSystem::Play() {
    state_ = State::Playing;
}

void ParticleSystem::Pause() {
    state_ = State::Paused;
}

void ParticleSystem::Stop() {
    state_ = State::Stopped;
    runTime_ = 0;
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (isPaused()) return;
    const float seconds = Time::deltaTime() * playbackSpeed_;
    for (Particle& particle : particles_) Advance(particle, settings.gravity, seconds);
    std::erase_if(particles_, Dead);
    if (isPlaying()) Run(seconds);
}

void ParticleSystem::Run(double seconds) {
    const double length = std::max<double>(settings.duration, kShortestRun);
    while (runTime_ + seconds >= length) {
        EmitBetween(runTime_, length);
        seconds -= length - runTime_;
        runTime_ = 0;
        if (!settings.looping) {
            Stop();
            return;
        }
    }
    EmitBetween(runTime_, runTime_ + seconds);
    runTime_ += seconds;
}

void ParticleSystem::EmitBetween(double from, double to) {
    // A burst at the very start of a run belongs to that run; a rate particle due at its very
    // end belongs to the run ending, not to the next one.
    for (const ParticleBurst& burst : settings.bursts)
        if (burst.time >= from && burst.time < to)
            Release(burst.count, static_cast<float>(to - burst.time));
    const double rate = settings.rateOverTime;
    for (double n = std::floor(rate * from) + 1; n <= std::floor(rate * to); ++n)
        Release(1, static_cast<float>(to - n / rate));
}

void ParticleSystem::Release(int count, float age) {
    for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) {
        Particle particle = Spawn();
        Advance(particle, settings.gravity, age);
        if (!Dead(particle)) particles_.push_back(particle);
    }
}

Particle ParticleSystem::Spawn() const {
    const Vector2 heading = Direction(Heading());
    const float offset =
        settings.shape == EmitShape::Circle ? settings.radius * std::sqrt(Random::value()) : 0;
    return {EmitOrigin() + heading * offset, heading * settings.startSpeed, 0,
            settings.startLifetime};
}

Vector2 ParticleSystem::EmitOrigin() const {
    const RectTransform* rect = gameObject().GetComponentInParent<RectTransform>();
    const Camera* camera = Camera::main();
    if (!rect || !rect->canvas() || !camera) return transform().position().xy();
    const RectTransform::Area area = rect->ScreenArea();
    const Vector2 centre = area.min + area.size * 0.5f;
    return camera->ScreenToWorldPoint({centre.x, centre.y, 0}).xy();
}

float ParticleSystem::Heading() const {
    if (settings.shape == EmitShape::Circle) return Random::Range(0.0f, 360.0f);
    return kUp + transform().eulerZ() + Random::Range(-settings.coneAngle, settings.coneAngle);
}

void ParticleSystem::Draw(const DrawContext& context) const {
    for (const Particle& particle : particles_) DrawParticle(context, particle);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return Tinted(Color::Lerp(settings.startColor, settings.endColor, particle.progress()),
                  color());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return std::lerp(settings.startSize, settings.endSize, particle.progress());
}

void ParticleSystem::DrawParticle(const DrawContext& context, const Particle& particle) const {
    const float width = SizeOf(particle) * context.camera->PixelsPerUnit();
    const Vector2 centre = context.camera->WorldToScreenPoint(particle.position).xy();
    if (!settings.sprite) {
        SoftDot(context, centre, width / 2, ColorOf(particle));
        return;
    }
    const Sprite& picture = *settings.sprite;
    const float height = picture.width > 0 ? width * picture.height / picture.width : width;
    context.Picture(picture, centre, {width, height}, 0, ColorOf(particle));
}

}  // namespace platform
