#include "platform/ui/back_key.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer.h"
#include "platform/ui/pointer_pick.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

bool TakesTaps(const GameObject& object) {
    const auto* marker = object.GetComponent<BackButton>();
    return marker && marker->isActiveAndEnabled() && CanvasGroup::BlocksRaycastsAt(object) &&
           HandlerOf(const_cast<GameObject*>(&object));
}

/// The last object of the tree, in drawing order, whose BackButton takes taps.
void FindInTree(const Transform& node, GameObject*& found) {
    const GameObject& object = node.gameObject();
    if (!object.activeSelf()) return;
    if (TakesTaps(object)) found = &const_cast<GameObject&>(object);
    for (const Transform* child : node.children()) FindInTree(*child, found);
}

/// A tap's event at the centre of the object's rect (the origin when it has none).
PointerEvent TapAt(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return {};
    const RectTransform::Area area = rect->ScreenArea();
    const Vector2 centre = area.min + area.size * 0.5f;
    return {centre, centre, {}};
}

}  // namespace

GameObject* BackKey::Target() {
    GameObject* found = nullptr;
    for (Canvas* canvas : Canvas::All()) FindInTree(canvas->transform(), found);
    return found;
}

void BackKey::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (GameObject* target = Target()) {
        HandlerOf(target)->OnPointerClick(TapAt(*target));
        return;
    }
    if (whenNothingOpen) whenNothingOpen();
}

}  // namespace platform
