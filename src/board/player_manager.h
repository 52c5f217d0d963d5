#pragma once
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace platform {
class Image;
}

namespace Zenthar {

class PlayerAnimation;
class PlayerProperties;

/// The hero's bundle of references, through which the encounters reach his power, figure and
/// picture.
class PlayerManager : public platform::Component {
public:
    static platform::Ref<PlayerManager> instance;

    platform::Ref<PlayerProperties> playerProperties;
    std::shared_ptr<const platform::Sprite> sprHero;
    platform::Ref<PlayerAnimation> playerAnim;
    platform::Ref<platform::Image> imgPower;

    void Awake() override;
};

}  // namespace Zenthar
