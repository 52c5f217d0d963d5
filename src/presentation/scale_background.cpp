/*
 * Measures how far a picture falls short of, or exceeds, the camera's view, and at start applies
 * the two factors separately, which may change the picture's proportions.
 */
#include "presentation/scale_background.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace Zenthar {

platform::Vector2 ScaleBackground::ViewOverDrawnSize(const platform::SpriteRenderer& picture,
                                                     const platform::Camera& camera) {
    // The orthographic size is half the view's height: a size of 5 on a 1080 by 1920 screen gives
    // a view 10 high and 5.625 wide.
    const float viewHeight = 2 * camera.orthographicSize();
    const float viewWidth = viewHeight * static_cast<float>(platform::Screen::width()) /
                            static_cast<float>(platform::Screen::height());
    const platform::Vector2 drawn = picture.WorldSize();
    return {viewWidth / drawn.x, viewHeight / drawn.y};
}

void ScaleBackground::Start() {
    const platform::Vector2 fill =
        ViewOverDrawnSize(*GetComponent<platform::SpriteRenderer>(), *platform::Camera::main());
    transform().SetLocalScale({fill.x, fill.y, transform().localScale().z});
}

}  // namespace Zenthar
