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
constexpr int kHitSparks = 3;

constexpr platform::Color kDust = platform::Color::FromBytes(214, 190, 156, 210);
constexpr platform::Color kDustGone = platform::Color::FromBytes(170, 146, 120, 0);

/// An idle emitter at `position` of the content, hidden when `hidden`.
platform::ParticleSystem* CreateEmitter(platform::Transform& content, const std::string& name,
                                        platform::Vector2 position,
                                        const platform::ParticleSettings& settings, bool hidden) {
    platform::RectTransform* rect =
        ui::CreateRect(name, content, {{0.5f, 0.5f}, position, {10, 10}});
    auto* particles = rect->gameObject().AddComponent<platform::ParticleSystem>(settings);
    if (hidden) rect->gameObject().SetActive(false);
    return particles;
}

platform::ParticleSettings Dust() {
    platform::ParticleSettings dust;
    // Nearly flat to either side, so the dust rolls along the ground and rises slowly.
    dust.coneAngle = 82;
    dust.startLifetime = 1.1f;
    dust.gravity = {0, 0.3f};
    dust.startSize = 0.45f;
    dust.endSize = 1.2f;
    dust.startColor = kDust;
    dust.endColor = kDustGone;
    dust.sprite = platform::Sprite::Load("art/sprites/dust_puff");
    return dust;
}

}  // namespace

platform::ParticleSystem* CreateStatueDust(platform::Transform& content) {
    platform::ParticleSettings dust = Dust();
    dust.rateOverTime = 26;
    dust.startSpeed = 1.5f;
    return CreateEmitter(content, "particleSmoke", {kStatueRunX, kFightGroundY}, dust, true);
}

platform::ParticleSystem* CreateMonkeyDust(platform::Transform& content) {
    platform::ParticleSettings dust = Dust();
    dust.duration = 1.5f;
    dust.looping = false;
    dust.rateOverTime = 6;
    dust.bursts = {{0, 26}};
    dust.startSpeed = 1.3f;
    return CreateEmitter(content, "particleSmoke_Monkey", {kMonkeyLandingX, kFightGroundY}, dust,
                         true);
}

std::vector<platform::Ref<platform::ParticleSystem>> CreateHitSparks(platform::Transform& content) {
    // Gold, white and ember: a different flash for each blow that lands.
    const platform::Color tints[kHitSparks] = {platform::Color::FromBytes(255, 214, 74),
                                               platform::Color::White(),
                                               platform::Color::FromBytes(255, 150, 70)};
    std::vector<platform::Ref<platform::ParticleSystem>> sparks;
    for (int k = 0; k < kHitSparks; ++k) {
        platform::ParticleSettings spark;
        spark.duration = 0.4f;
        spark.looping = false;
        spark.playOnAwake = false;
        spark.rateOverTime = 0;
        spark.bursts = {{0, 14}};
        spark.shape = platform::EmitShape::Circle;
        spark.radius = 0.05f;
        spark.startLifetime = 0.35f;
        spark.startSpeed = 3;
        spark.startSize = 0.7f;
        spark.endSize = 0.15f;
        spark.startColor = tints[k];
        spark.endColor = {tints[k].r, tints[k].g, tints[k].b, 0};
        spark.sprite = platform::Sprite::Load("art/sprites/hit_spark");
        sparks.push_back(CreateEmitter(content, "listHit#" + std::to_string(k), {0, kFightGroundY},
                                       spark, false));
    }
    return sparks;
}

platform::GameObject* CreateCrackedGround(platform::Transform& content) {
    platform::Image* cracks =
        ui::CreateDecoration("breakLane", content, "art/ui/cracked_ground",
                             {{0.5f, 0.5f}, {-60, kFightGroundY - 20}, {900, 120}});
    cracks->gameObject().SetActive(false);
    return &cracks->gameObject();
}

platform::GameObject* CreateScreenShake(platform::Transform& panel, platform::Transform& content) {
    platform::GameObject* shake = platform::GameObject::Create("sheakScreen", &panel);
    shake->AddComponent<ShakeOnShow>()->target = &content.gameObject();
    shake->SetActive(false);
    return shake;
}

}  // namespace Zenthar
