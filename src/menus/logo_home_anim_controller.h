#pragma once
#include <string>

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// The home screen's title: an entrance, then a loop.
class LogoHomeAnimController : public platform::Component {
public:
    /// The logo's figure.
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    /// The entrance and the loop, set with the scene.
    std::string logoAnim = "logo_in";
    std::string logoIdle = "logo_idle";

    /// Plays the entrance once; the loop follows when it completes.
    void OnStartAnimLogo();

    void Start() override { OnStartAnimLogo(); }

private:
    void Logo_Complete();
};

}  // namespace Zenthar
