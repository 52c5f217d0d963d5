// Particle effects: how many particles come out and when, how long they live, how they move,
// pausing, stopping, playback speed, the particle limit, how they look and where they are drawn.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/base/random.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_factory.h"
#include "support/engine_fixture.h"

namespace {

using platform::Camera;
using platform::Color;
using platform::EmitShape;
using platform::GameObject;
using platform::Particle;
using platform::ParticleBurst;
using platform::ParticleSettings;
using platform::ParticleSystem;
using platform::Vector2;

// Fixed so that tests drawing random directions get the same particles on each run. The exact
// value does not matter. One test uses kSeed + 1 simply as a different seed.
constexpr uint64_t kSeed = 20240611;

/// A stream of `rate` particles a second that outlive every test.
ParticleSettings Stream(float rate) {
    return {.rateOverTime = rate, .startLifetime = 100};
}

// Copies the positions in the emitter's own order. Index i of two results then refers to the same
// place in the list, and == compares whole scatters element by element. Being a copy, it stays as
// it was while the emitter moves on.
std::vector<Vector2> Positions(const ParticleSystem& emitter) {
    std::vector<Vector2> positions;
    for (const Particle& particle : emitter.particles()) positions.push_back(particle.position);
    return positions;
}

// Equals |a|·|b|·cos of the angle between the vectors. The cone test divides by a length to get
// the cosine, and the circle test compares with the product of the lengths to show that two
// vectors point the same way.
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Each test builds emitters with Emitter(), lets time pass with Frames(), then reads the particle
// list. The expected counts follow from 60 frames to the second. Frame counts are mostly chosen to
// fall between two emissions: 33 frames are 0.55 s, which at 10 a second makes 5.5 and so 5
// particles, leaving half a particle of room for rounding either way.
class ParticlesTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test depends on how many random numbers
    // an earlier one drew. The world member is constructed before this body runs, so seeding comes
    // after anything the engine does at start.
    ParticlesTest() { platform::Random::Seed(kSeed); }

    // Puts each emitter on a new object of its own, at the default transform. With playOnAwake
    // left at its default the emitter starts by itself, so the settings must be complete before
    // this call.
    ParticleSystem* Emitter(ParticleSettings settings) {
        return GameObject::Create("effect")->AddComponent<ParticleSystem>(std::move(settings));
    }
    void Frames(int count) { world.Frames(count); }

    /// Where a falling, spreading stream stands after `frames`, run from `seed` at `speed`.
    /// The emitter is switched off afterwards, so that it draws nothing more.
    std::vector<Vector2> Scatter(uint64_t seed, float speed, int frames) {
        // Seeding here rather than relying on the constructor lets one test call Scatter several
        // times and compare runs that begin from the same random state.
        platform::Random::Seed(seed);
        ParticleSystem* emitter = Emitter(
            {.rateOverTime = 20, .coneAngle = 30, .startLifetime = 100, .gravity = {0.5f, -9.8f}});
        emitter->SetPlaybackSpeed(speed);
        Frames(frames);
        // The copy has to be taken before the object is switched off, because that empties the
        // emitter.
        const auto positions = Positions(*emitter);
        emitter->gameObject().SetActive(false);
        return positions;
    }

    testing_support::EngineFixture world;
};

TEST_F(ParticlesTest, EmitsAtItsRateForAsLongAsItsRunsLast) {
    struct Row {
        float rate;
        float duration;
        bool looping;
        int frames;
        int emitted;
        bool playingAfter;
    };
    // Expected counts are rate × seconds, rounded down: 30 a second for 21 frames (0.35 s) gives
    // 10.5, so 10. The one-shot row emits for 0.5 s only, so 90 frames still give 5 and it has
    // stopped playing. The same run looping for 93 frames (1.55 s) gives 15.
    for (const Row& row : {Row{10, 5, true, 33, 5, true}, Row{30, 5, true, 21, 10, true},
                           Row{10, 0.5f, false, 90, 5, false}, Row{10, 0.5f, true, 93, 15, true},
                           Row{0, 5, true, 60, 0, true}}) {
        SCOPED_TRACE(testing::Message() << row.rate << "/s over " << row.frames << " frames");
        ParticleSettings settings = Stream(row.rate);
        settings.duration = row.duration;
        settings.looping = row.looping;
        ParticleSystem* emitter = Emitter(settings);
        Frames(row.frames);
        EXPECT_EQ(emitter->particleCount(), row.emitted);
        EXPECT_EQ(emitter->isPlaying(), row.playingAfter);
        // Emitters from earlier rows stay in the world, so each is switched off before the next
        // row runs its frames.
        emitter->gameObject().SetActive(false);
    }
}

TEST_F(ParticlesTest, BurstsComeOutAtTheirMomentsInEveryRun) {
    // A rate of 0 leaves the bursts as the only source, and the long lifetime means nothing dies.
    // The count is therefore the running total of the bursts so far.
    ParticleSettings settings = Stream(0);
    settings.duration = 1;
    settings.bursts = {{0, 5}, {0.5f, 3}};
    ParticleSystem* emitter = Emitter(settings);
    struct Row {
        int frames;
        int alive;
    };
    int elapsed = 0;
    // Frames are totals since the start, and each pair of rows brackets a burst. With a run of one
    // second, 25 and 35 frames lie either side of the burst at 0.5 s (5, then 8), 59 and 61 either
    // side of the restart (8, then 13), and 95 frames are past 1.5 s (16).
    for (const Row& row :
         {Row{1, 5}, Row{25, 5}, Row{35, 8}, Row{59, 8}, Row{61, 13}, Row{95, 16}}) {
        SCOPED_TRACE(testing::Message() << "after " << row.frames << " frames");
        Frames(row.frames - elapsed);
        elapsed = row.frames;
        EXPECT_EQ(emitter->particleCount(), row.alive);
    }
}

TEST_F(ParticlesTest, ParticlesDieWhenTheirLifetimeEnds) {
    // Both emitters share one clock. The burst is born at the start and is looked at after 25
    // frames (0.42 s) and 35 frames (0.58 s), on either side of its 0.5 s life.
    ParticleSystem* burst = Emitter({.rateOverTime = 0, .bursts = {{0, 4}}, .startLifetime = 0.5f});
    ParticleSystem* stream = Emitter({.rateOverTime = 10, .startLifetime = 0.5f});
    Frames(25);
    EXPECT_EQ(burst->particleCount(), 4);
    Frames(10);
    EXPECT_EQ(burst->particleCount(), 0);
    // Brings the total to 123 frames, or 2.05 s. Particles born before 1.55 s are gone by then,
    // which leaves those from 1.6, 1.7, 1.8, 1.9 and 2.0 s.
    Frames(88);
    EXPECT_EQ(stream->particleCount(), 5) << "a steady stream keeps rate × lifetime alive";
}

TEST_F(ParticlesTest, PauseFreezesEveryParticleWhereItIsUntilPlay) {
    ParticleSettings settings = Stream(10);
    settings.gravity = {0, -9.8f};
    ParticleSystem* emitter = Emitter(settings);
    Frames(20);
    const auto before = Positions(*emitter);
    ASSERT_EQ(before.size(), 3u);

    emitter->Pause();
    Frames(30);
    EXPECT_TRUE(emitter->isPaused());
    EXPECT_FALSE(emitter->isPlaying());
    // Exact equality is meant: a paused particle must not move at all, not merely move very
    // little.
    EXPECT_EQ(Positions(*emitter), before);

    emitter->Play();
    Frames(1);
    EXPECT_TRUE(emitter->isPlaying());
    // Still 3, because the pause must not count towards emission. 21 played frames are 0.35 s,
    // while counting the 30 paused ones as well would give 0.85 s and 8 particles.
    ASSERT_EQ(emitter->particleCount(), 3);
    // Gravity has been pulling the first particle down, so a lower y after a single frame shows
    // that its motion has resumed.
    EXPECT_LT(emitter->particles()[0].position.y, before[0].y);
}

TEST_F(ParticlesTest, StopEndsEmissionAndLetsTheLiveParticlesFinish) {
    ParticleSystem* emitter = Emitter({.rateOverTime = 10, .startLifetime = 1});
    Frames(33);
    ASSERT_EQ(emitter->particleCount(), 5);

    emitter->Stop();
    const auto stoppedAt = Positions(*emitter);
    // Now at 63 frames, or 1.05 s. The oldest particle was born at about 0.1 s, so it is still
    // just under its one-second life. The next 30 frames reach 1.55 s, past the end of the last
    // one, born at 0.5 s.
    Frames(30);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_EQ(emitter->particleCount(), 5) << "none has lived its second yet";
    EXPECT_GT(emitter->particles()[0].position.y, stoppedAt[0].y);
    Frames(30);
    EXPECT_EQ(emitter->particleCount(), 0);

    emitter->Play();
    Frames(33);
    EXPECT_EQ(emitter->particleCount(), 5) << "Play after Stop starts a new run";
}

TEST_F(ParticlesTest, QuarterPlaybackSpeedTakesFourTimesAsLongForTheSameMotion) {
    const auto full = Scatter(kSeed, 1, 30);
    // 120 frames at a quarter speed are 30 frames' worth of motion, half a second in which 20 a
    // second makes 10 particles. The steps are smaller but as a sum must land in the same place,
    // so the positions are compared with a small tolerance.
    const auto quarter = Scatter(kSeed, 0.25f, 120);
    ASSERT_EQ(full.size(), 10u);
    ASSERT_EQ(quarter.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i) {
        EXPECT_NEAR(quarter[i].x, full[i].x, 1e-4) << i;
        EXPECT_NEAR(quarter[i].y, full[i].y, 1e-4) << i;
    }
}

TEST_F(ParticlesTest, TheSameSeedScattersTheSameWay) {
    const auto first = Scatter(kSeed, 1, 30);
    EXPECT_EQ(Scatter(kSeed, 1, 30), first);
    EXPECT_NE(Scatter(kSeed + 1, 1, 30), first);
}

TEST_F(ParticlesTest, NeverHoldsMoreThanItsMaximum) {
    ParticleSettings settings = Stream(100);
    settings.maxParticles = 7;
    // The opening burst alone asks for 20, so the limit cuts a burst short. The stream then wants
    // about 50 more over 30 frames, and Emit asks for 5 directly, so all three ways of making
    // particles meet the same limit.
    settings.bursts = {{0, 20}};
    ParticleSystem* emitter = Emitter(settings);
    Frames(1);
    EXPECT_EQ(emitter->particleCount(), 7);
    Frames(30);
    emitter->Emit(5);
    EXPECT_EQ(emitter->particleCount(), 7);
}

TEST_F(ParticlesTest, AConeHeadsWithinItsAngleOfTheEmittersUp) {
    ParticleSystem* emitter = Emitter({.playOnAwake = false, .coneAngle = 30});
    emitter->transform().SetPosition({3, -2});
    // A quarter turn about z takes the emitter's up from (0, 1) to (-1, 0), which is why headings
    // are measured against left. Without the turn, a cone fixed to the world's up would pass
    // unnoticed.
    emitter->transform().SetLocalEulerAngles({0, 0, 90});
    // Emit works on an emitter that is not playing. No frame runs afterwards, so the particles are
    // still exactly at their birthplace.
    emitter->Emit(50);
    const Vector2 left{-1, 0};
    for (const Particle& particle : emitter->particles()) {
        EXPECT_EQ(particle.position, (Vector2{3, -2}));
        // The cosine falls as the angle grows, so being within 30° means a cosine of at least
        // cos(π/6), about 0.866. The small allowance is for float rounding.
        EXPECT_GE(Dot(particle.velocity, left) / particle.velocity.magnitude(),
                  std::cos(std::numbers::pi_v<float> / 6) - 1e-5);
    }
}

TEST_F(ParticlesTest, ACircleSetsOffFromWithinItsRadiusOutward) {
    ParticleSystem* emitter =
        Emitter({.playOnAwake = false, .shape = EmitShape::Circle, .radius = 2});
    emitter->transform().SetPosition({3, -2});
    emitter->Emit(50);
    int leftward = 0;
    for (const Particle& particle : emitter->particles()) {
        const Vector2 offset = particle.position - Vector2{3, -2};
        EXPECT_LE(offset.magnitude(), 2 + 1e-5);
        // The dot product reaches the product of the lengths only when both vectors point the same
        // way, so this checks that each particle heads straight away from the centre.
        EXPECT_NEAR(Dot(offset, particle.velocity),
                    offset.magnitude() * particle.velocity.magnitude(), 1e-4);
        leftward += particle.velocity.x < 0;
    }
    // If directions are spread all round, about 25 of 50 go left. The wide bounds catch a circle
    // that favours one side without depending on the exact draw.
    EXPECT_GT(leftward, 10);
    EXPECT_LT(leftward, 40);
}

TEST_F(ParticlesTest, AnEmitterThatWaitsStartsOnPlayAndSwitchingItOffClearsIt) {
    ParticleSystem* emitter = Emitter({.playOnAwake = false, .rateOverTime = 10});
    Frames(30);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_EQ(emitter->particleCount(), 0);

    emitter->Play();
    Frames(33);
    EXPECT_EQ(emitter->particleCount(), 5);
    emitter->Clear();
    EXPECT_EQ(emitter->particleCount(), 0);

    // Half a second more lets the stream fill up again after Clear, so that switching the object
    // off has particles to drop.
    Frames(30);
    emitter->gameObject().SetActive(false);
    emitter->gameObject().SetActive(true);
    EXPECT_EQ(emitter->particleCount(), 0);
    // Switching back on does not resume the earlier Play. With playOnAwake false the emitter waits
    // for another one.
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(ParticlesTest, SizeAndColourGoFromStartToEndOverALifeUnderTheRenderersColour) {
    ParticleSystem* emitter = Emitter({.playOnAwake = false,
                                       .startLifetime = 1,
                                       .startSize = 1,
                                       .endSize = 0.2f,
                                       .startColor = {1, 0, 0, 1},
                                       .endColor = {1, 1, 0, 0}});
    emitter->SetColor({1, 1, 1, 0.5f});
    emitter->Emit(1);
    struct Row {
        int frames;
        float size;
        Color color;
    };
    int elapsed = 0;
    // Values run straight from start to end with age, and alpha is then multiplied by the
    // renderer's 0.5. At 30 of 60 frames, size is halfway from 1 to 0.2, so 0.6, and alpha is 0.5
    // × 0.5 = 0.25. At 57 frames, size is 1 - 0.8 × 0.95 = 0.24. The last row stops short of 60,
    // where the particle would die.
    for (const Row& row : {Row{0, 1, {1, 0, 0, 0.5f}}, Row{30, 0.6f, {1, 0.5f, 0, 0.25f}},
                           Row{57, 0.24f, {1, 0.95f, 0, 0.025f}}}) {
        SCOPED_TRACE(testing::Message() << "after " << row.frames << " frames");
        Frames(row.frames - elapsed);
        elapsed = row.frames;
        ASSERT_EQ(emitter->particleCount(), 1);
        const Particle& particle = emitter->particles()[0];
        EXPECT_NEAR(emitter->SizeOf(particle), row.size, 1e-5);
        const Color shown = emitter->ColorOf(particle);
        // Only green and alpha are compared, since red stays 1 and blue stays 0 from start to end.
        EXPECT_NEAR(shown.g, row.color.g, 1e-5);
        EXPECT_NEAR(shown.a, row.color.a, 1e-5);
    }
}

/// The red drawn at the middle of the screen, where the camera looks.
float MiddleRed() {
    platform::OffscreenTarget target;
    platform::RenderSystem renderer(target.renderer());
    renderer.Render();
    SDL_Surface* surface = target.surface();
    const int x = platform::Screen::width() / 2;
    const int y = platform::Screen::height() / 2;
    // The pitch is the length of a row in bytes, padding included, so it is divided by 4 to count
    // in 32-bit pixels. This holds only for a surface with four bytes to the pixel.
    const auto pixel = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return r / 255.0f;
}

TEST_F(ParticlesTest, EachParticleIsDrawnWhereItIsAsADotOrItsPicture) {
    GameObject::Create("camera")->AddComponent<Camera>();
    // Measured before any emitter exists, so that the rows look at the red a particle adds and not
    // at whatever the empty view already shows.
    const float background = MiddleRed();
    struct Row {
        bool picture;
        Vector2 at;
        bool seen;
    };
    for (const Row& row :
         {Row{false, {0, 0}, true}, Row{true, {0, 0}, true}, Row{false, {2, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << (row.picture ? "picture" : "dot") << " at " << row.at.x);
        ParticleSettings settings{.playOnAwake = false,
                                  .startSpeed = 0,
                                  .startSize = 1,
                                  .endSize = 1,
                                  .startColor = {1, 0, 0, 1}};
        if (row.picture) settings.sprite = platform::Sprite::Load("art/sprites/star");
        ParticleSystem* emitter = Emitter(settings);
        emitter->transform().SetPosition(row.at);
        emitter->Emit(1);
        EXPECT_EQ(MiddleRed() - background > 0.5f, row.seen);
        // Otherwise this row's red particle would still cover the middle when the next row is
        // measured.
        emitter->gameObject().SetActive(false);
    }
}

TEST_F(ParticlesTest, UnderACanvasRectItBurstsFromTheRectAndDrawsOverTheCanvasPictures) {
    GameObject::Create("camera")->AddComponent<Camera>();
    platform::Canvas* canvas = Zenthar::ui::CreateCanvas("Canvas");
    platform::Image* cover = Zenthar::ui::CreateImage("Cover", canvas->transform(), "", {});
    cover->rectTransform()->Stretch();
    // A cover in pure blue adds no red, so red at the middle can come only from the particle being
    // drawn above it.
    cover->SetColor(platform::Color::FromBytes(0, 0, 255));
    platform::RectTransform* star =
        Zenthar::ui::CreateRect("Star", canvas->transform(), {{0.5f, 0.5f}, {0, 0}, {100, 100}});
    auto* object = GameObject::Create("sparkle", &star->transform());
    ParticleSystem* emitter =
        object->AddComponent<ParticleSystem>(ParticleSettings{.playOnAwake = false,
                                                              .startSpeed = 0,
                                                              .startSize = 1,
                                                              .endSize = 1,
                                                              .startColor = {1, 0, 0, 1}});
    emitter->Emit(1);
    // at() throws on an empty list, so a failed Emit ends the test here instead of reading past
    // the end.
    const Vector2 at = emitter->particles().at(0).position;
    EXPECT_NEAR(at.x, 0, 1e-3) << "the world point behind the rect's centre";
    EXPECT_NEAR(at.y, 0, 1e-3);
    EXPECT_GT(MiddleRed(), 0.5f) << "drawn with the canvas, over its cover";
}

}  // namespace
