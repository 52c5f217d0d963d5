#pragma once
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The hero standing on the home screen, holding the weapon in use.
class HeroHomeAnimController : public platform::Component {
public:
    /// The first one created.
    static platform::Ref<HeroHomeAnimController> instance;

    /// The hero's figure.
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    /// The idle animation and the weapon slot, set with the scene.
    std::string heroAnimIdle = "idle";
    std::string slotHand_L = "slotHand_L";

    /// Puts the weapon in use in the hero's hand and sets him idling.
    void SetHeroAnimIdle();

    void Awake() override;
    void OnEnable() override { SetHeroAnimIdle(); }
};

}  // namespace Zenthar
