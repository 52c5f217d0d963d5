/*
 * Builds the particle emitters, cracked-ground image and shake trigger that the fight panel's
 * scenes use, and hands each back for a scene to show, place or play. The dust clouds, the ground
 * and the shake come back with their objects inactive, while the sparks stay active and wait
 * because they do not play on awake. Both dust clouds start from one shared look and differ only
 * in place, rate, speed and how long they emit. Heights hang on `kFightGroundY`, so moving the
 * ground line moves the effects with it.
 */
#include "scenes/fight_panel_effects.h"

#include <string>

#include "platform/anim/particle_system.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/shake_on_show.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

// The statue runs from the left towards the boss; the monkey lands just left of it.
constexpr float kStatueRunX = -150;
constexpr float kMonkeyLandingX = 190;
// Also the size of the tint table in `CreateHitSparks`: raising it without adding a tint leaves
// the extra sparks with an empty-braced colour, and lowering it alone does not compile.
constexpr int kHitSparks = 3;

constexpr platform::Color kDust = platform::Color::FromBytes(214, 190, 156, 210);
// Alpha ends at 0, so a puff fades out over its life instead of vanishing at the end.
constexpr platform::Color kDustGone = platform::Color::FromBytes(170, 146, 120, 0);

/// An emitter at `position` of the content.
platform::ParticleSystem* CreateEmitter(platform::Transform& content, const std::string& name,
                                        platform::Vector2 position,
                                        const platform::ParticleSettings& settings) {
    // Anchored at the content's centre, so `position` is an offset from there in canvas units.
    platform::RectTransform* rect =
        ui::CreateRect(name, content, {{0.5f, 0.5f}, position, {10, 10}});
    return rect->gameObject().AddComponent<platform::ParticleSystem>(settings);
}

// Returns the pointer it was given, so a creation call can be wrapped in it.
platform::ParticleSystem* Hidden(platform::ParticleSystem* particles) {
    particles->gameObject().SetActive(false);
    return particles;
}

/// How the dust of both scenes looks: nearly flat to either side, so it rolls along the ground
/// and rises slowly.
platform::ParticleSettings DustLook() {
    // Rate and start speed are left for each caller to set. The positive y of the gravity is what
    // lifts the puffs.
    return {.coneAngle = 82,
            .startLifetime = 1.1f,
            .gravity = {0, 0.3f},
            .startSize = 0.45f,
            .endSize = 1.2f,
            .startColor = kDust,
            .endColor = kDustGone,
            .sprite = platform::Sprite::Load("art/sprites/dust_puff")};
}

}  // namespace

platform::ParticleSystem* CreateStatueDust(platform::Transform& content) {
    platform::ParticleSettings dust = DustLook();
    // At 26 puffs a second, each living 1.1 seconds, about 29 are in the air once the cloud is
    // full.
    dust.rateOverTime = 26;
    dust.startSpeed = 1.5f;
    return Hidden(CreateEmitter(content, "particleSmoke", {kStatueRunX, kFightGroundY}, dust));
}

platform::ParticleSystem* CreateMonkeyDust(platform::Transform& content) {
    // One run a landing: a puff at once, then a little more while it settles.
    platform::ParticleSettings dust = DustLook();
    // Emission stops after 1.5 seconds, and the last puffs live 1.1 seconds longer, so a landing's
    // dust is gone after about 2.6 seconds.
    dust.duration = 1.5f;
    dust.looping = false;
    dust.rateOverTime = 6;
    // 26 puffs at time 0, and the rate of 6 adds about 9 over the 1.5 seconds: some 35 a landing.
    dust.bursts = {{0, 26}};
    dust.startSpeed = 1.3f;
    return Hidden(
        CreateEmitter(content, "particleSmoke_Monkey", {kMonkeyLandingX, kFightGroundY}, dust));
}

std::vector<platform::Ref<platform::ParticleSystem>> CreateHitSparks(platform::Transform& content) {
    // Gold, white and ember: a different flash for each blow that lands.
    const platform::Color tints[kHitSparks] = {platform::Color::FromBytes(255, 214, 74),
                                               platform::Color::White(),
                                               platform::Color::FromBytes(255, 150, 70)};
    std::vector<platform::Ref<platform::ParticleSystem>> sparks;
    for (int k = 0; k < kHitSparks; ++k) {
        const platform::Color tint = tints[k];
        // All 14 particles start at once and live 0.35 seconds, so the flash is over within the
        // 0.4 second run. The end colour keeps the tint and drops only its alpha, so the spark
        // fades without changing hue.
        const platform::ParticleSettings spark{
            .duration = 0.4f,
            .looping = false,
            .playOnAwake = false,
            .rateOverTime = 0,
            .bursts = {{0, 14}},
            .shape = platform::EmitShape::Circle,
            .radius = 0.05f,
            .startLifetime = 0.35f,
            .startSpeed = 3,
            .startSize = 0.7f,
            .endSize = 0.15f,
            .startColor = tint,
            .endColor = {tint.r, tint.g, tint.b, 0},
            .sprite = platform::Sprite::Load("art/sprites/hit_spark")};
        // Sparks are kept in tint order, and all start at the middle of the ground line until a
        // scene moves them.
        sparks.push_back(
            CreateEmitter(content, "listHit#" + std::to_string(k), {0, kFightGroundY}, spark));
    }
    return sparks;
}

// The image is centred 20 units below the ground line and spans x from -510 to 390, which takes in
// both the statue's dust at -150 and the monkey's landing at 190.
platform::GameObject* CreateCrackedGround(platform::Transform& content) {
    platform::Image* cracks =
        ui::CreateDecoration("breakLane", content, "art/ui/cracked_ground",
                             {{0.5f, 0.5f}, {-60, kFightGroundY - 20}, {900, 120}});
    cracks->gameObject().SetActive(false);
    return &cracks->gameObject();
}

// The trigger hangs under the panel, not under the content it shakes, so it is not moved by its
// own effect.
platform::GameObject* CreateScreenShake(platform::Transform& panel, platform::Transform& content) {
    platform::GameObject* shake = platform::GameObject::Create("sheakScreen", &panel);
    shake->AddComponent<ShakeOnShow>()->target = &content.gameObject();
    shake->SetActive(false);
    return shake;
}

}  // namespace Zenthar
