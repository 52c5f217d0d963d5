#pragma once
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform {
class Image;
}

namespace Zenthar {

/// One place of the weapon grid: the picture of one catalogue weapon in its frame.
class ButtonSelectWepon : public platform::Component {
public:
    /// The catalogue index this button shows (its place in the grid).
    int32_t idbtn = 0;
    /// The weapon's small picture.
    platform::Ref<platform::Image> imgWeapon;
    /// The frame, which also takes the tap.
    platform::Ref<platform::Image> imgFrameWeapon;
    /// The badge shown on the weapon in use.
    platform::Ref<platform::Image> imgButtonWeapon;
};

}  // namespace Zenthar
