/*
 * Decides at start whether the tutorial picture belongs to the current level, then either hides
 * the panel or stretches it over the main camera's view. The scale is worked out once, from the
 * screen size at that moment.
 */
#include "board/tutorial_panel.h"

#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {

platform::Ref<TutorialPanel> TutorialPanel::instance;

// Each axis is scaled on its own, so the picture's proportions may change. A half height of 5 on a
// 1000 × 2000 screen gives a view 5 wide and 10 high; a 2.5 × 5 sprite then needs a scale of 2 on
// both axes. The sprite's sides and the screen height must not be zero.
platform::Vector2 TutorialPanel::CoverScale(platform::Vector2 spriteSize, float halfHeight,
                                            float screenWidth, float screenHeight) {
    return {2 * halfHeight * screenWidth / screenHeight / spriteSize.x,
            2 * halfHeight / spriteSize.y};
}

void TutorialPanel::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void TutorialPanel::Start() {
    if (CustomPlayerPrefs::GetInt("currentLevel") != 1) {
        Hide();
        return;
    }
    platform::SpriteRenderer* picture = imgPanel.get();
    const platform::Camera* camera = platform::Camera::main();
    if (!picture || !camera) return;
    // Set before the size is read, since the scale has to fit this picture.
    picture->sprite = panelTutLV1;
    if (!picture->sprite) return;
    const platform::Vector2 scale = CoverScale(picture->size(), camera->orthographicSize(),
                                               static_cast<float>(platform::Screen::width()),
                                               static_cast<float>(platform::Screen::height()));
    transform().SetLocalScale({scale.x, scale.y, transform().localScale().z});
}

}  // namespace Zenthar
