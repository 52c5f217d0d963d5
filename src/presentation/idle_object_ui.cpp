/*
 * Steps the x and y scale by a fixed amount each frame and turns round at the limits.
 */
#include "presentation/idle_object_ui.h"

#include "platform/core/transform.h"

namespace Zenthar {

void IdleObjectUI::Update() {
    platform::Vector3 scale = transform().localScale();
    // The limits are tested before the step and on x alone, so the scale can pass one by up to a
    // step.
    if (isScale && scale.x >= max) isScale = false;
    if (scale.x <= min) isScale = true;
    const float step = isScale ? speed2 : -speed2;
    scale.x += step;
    scale.y += step;
    transform().SetLocalScale(scale);
}

}  // namespace Zenthar
