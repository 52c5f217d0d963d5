#include "encounters/storm_builder.h"

#include <memory>

#include "encounters/encounter_parts.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"

namespace Zenthar {
namespace {

constexpr const char* kFlag = "isActionThunder";
/// Far enough right of a figure that the cloud starts off the visible area (5.6 units wide), and
/// a whole number of the slide's steps, so that it stops right over the figure.
constexpr float kStartRight = 6;
/// Where the storm figure's lightning ends, under the cloud's middle.
constexpr float kBoltLength = 2.2f;
/// Over every encounter figure and its power label.
constexpr int kCloudOrder = 12;

platform::ParticleSettings SparkSettings() {
    platform::ParticleSettings sparks;
    sparks.duration = 0.8f;
    sparks.looping = false;
    sparks.playOnAwake = false;
    sparks.rateOverTime = 12;
    sparks.bursts = {{0, 14}, {0.35f, 10}};
    sparks.shape = platform::EmitShape::Circle;
    sparks.radius = 0.15f;
    sparks.startLifetime = 0.45f;
    sparks.startSpeed = 2.2f;
    sparks.gravity = {0, -3};
    sparks.startSize = 0.28f;
    sparks.endSize = 0.06f;
    sparks.startColor = {1, 0.97f, 0.7f, 1};
    sparks.endColor = {0.55f, 0.8f, 1, 0};
    sparks.sprite = platform::Sprite::Load("art/sprites/thunder_spark");
    return sparks;
}

/// The storm figure's lightning, then the cloud hanging again.
void StrikeOnce(platform::AnimationState& storm) {
    const platform::TrackEntry* strike = storm.SetAnimation(0, "strike", false);
    const float length = strike && strike->animation ? strike->animation->duration : 0;
    storm.AddAnimation(0, "cloud", true, length);
}

/// Calm, until the flag is raised: then the cloud's figure plays its strike once and hangs
/// again, and the flag goes down.
platform::AnimatorController Lightning(platform::SkeletonAnimation& cloud,
                                       std::shared_ptr<platform::Ref<platform::Animator>> self) {
    auto strike = [cloud = platform::Ref<platform::SkeletonAnimation>(&cloud), self] {
        if (cloud && cloud->animationState()) StrikeOnce(*cloud->animationState());
        if (*self) (*self)->SetBool(kFlag, false);
    };
    using platform::AnimatorTransition;
    return {{{"Calm"}, {"Strike", strike}},
            {{kFlag, false}},
            {{AnimatorTransition::kAnyState, "Strike", {{kFlag, true}}},
             {"Strike", "Calm", {{kFlag, false}}}}};
}

}  // namespace

Storm BuildStorm(platform::GameObject& figure, float height) {
    auto* cloud = platform::GameObject::Create("CloudBlack", figure.transform().parent());
    const platform::Vector3 feet = figure.transform().position();
    cloud->transform().SetPosition({feet.x + kStartRight, feet.y + height, feet.z});
    platform::SkeletonAnimation* storm = AddFigure(*cloud, "figures/thunder", kCloudOrder);
    storm->animationState()->SetAnimation(0, "cloud", true);

    auto* landing = platform::GameObject::Create("ThunderParticle", &cloud->transform());
    landing->transform().SetLocalPosition({0, -kBoltLength, 0});
    auto* sparks = landing->AddComponent<platform::ParticleSystem>(SparkSettings());
    sparks->sortingOrder = kCloudOrder + 1;
    landing->SetActive(false);

    auto self = std::make_shared<platform::Ref<platform::Animator>>();
    auto* lightning = figure.AddComponent<platform::Animator>(Lightning(*storm, self));
    *self = lightning;
    return {cloud, sparks, lightning};
}

}  // namespace Zenthar
