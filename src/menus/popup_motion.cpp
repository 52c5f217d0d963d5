/*
 * Starts the popups' slides and scalings as tweens, first ending those already running on the
 * popup's object so that two do not pull at it.
 */
#include "menus/popup_motion.h"

#include "platform/anim/tween.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace Zenthar::PopupMotion {
namespace {

void ScaleTo(platform::Transform& popup, float scale) {
    platform::Tween::KillAll(popup.gameObject());
    platform::Tween::Scale(popup, {scale, scale, scale}, kScaleSeconds)
        .SetEase(platform::Ease::OutElastic);
}

}  // namespace

void SlideTo(platform::Transform& popup, float y) {
    // KillAll takes the whole object, so a slide also ends an unfinished pop or shrink.
    platform::Tween::KillAll(popup.gameObject());
    platform::Tween::LocalMove(popup, {0, y, 0}, kSlideSeconds);
}

void Pop(platform::Transform& popup) {
    ScaleTo(popup, 1);
}

void Shrink(platform::Transform& popup) {
    ScaleTo(popup, 0);
}

}  // namespace Zenthar::PopupMotion
