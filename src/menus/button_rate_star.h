#pragma once
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class ParticleSystem;
struct Sprite;
}  // namespace platform

namespace Zenthar {

/// One star of the rating dialog: its plain and lit pictures and the sparkles a tap sets off.
class ButtonRateStar : public platform::Component {
public:
    /// The star unlit and lit.
    std::shared_ptr<const platform::Sprite> imgStar;
    std::shared_ptr<const platform::Sprite> imgStarYellow;
    /// The sparkle effects, one of which plays when the star lights.
    std::vector<platform::Ref<platform::ParticleSystem>> listParticleClickRate;

    /// Shows the star lit or plain.
    void SetActiveStar(bool on);
    /// Starts one of the sparkle effects, chosen at random.
    void SetParticleClickRate();
};

}  // namespace Zenthar
