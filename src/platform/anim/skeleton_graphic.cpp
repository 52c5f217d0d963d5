/*
 * Shows a figure on a canvas. A build loads the skeleton and animation state, applies the initial
 * skin and starting animation, and poses once; after that, updates advance the state and each draw
 * poses again before mapping corners to the screen.
 */
#include "platform/anim/skeleton_graphic.h"

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"

namespace platform {

void SkeletonGraphic::SetFigure(const std::string& path) {
    // Initialize takes the path from figure_, so it is stored first; true forces a rebuild even
    // when a figure exists.
    figure_.path = path;
    Initialize(true);
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (figure_.path.empty() || (figure_.skeleton && !overwrite)) return;
    figure_ = Figure::Load(figure_.path);
    if (!initialSkinName.empty()) figure_.skeleton->SetSkin(initialSkinName);
    if (!startingAnimation.empty()) figure_.state->SetAnimation(0, startingAnimation, startingLoop);
    figure_.Pose();
}

void SkeletonGraphic::Update() {
    figure_.Advance(Time::deltaTime() * timeScale);
}

void SkeletonGraphic::Draw(const DrawContext& context, float alpha) const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!figure_.skeleton || !canvas) return;
    figure_.Pose();
    const Transform& placed = transform();
    figure_.skeleton->Draw(context, DrawColor(alpha), [&](Vector2 point) {
        return canvas->ToScreen(placed.TransformPoint(point * kCanvasUnitsPerUnit).xy());
    });
}

}  // namespace platform
