/*
 * Finds what lies under a screen point, in the interface or in the world, and which component
 * answers for it. PickInterface searches canvases from the last to the first and walks each tree
 * in drawing order, so the last match is the one on top. PickWorld ranks the colliders under the
 * point by how high their objects draw. Both return an object, which HandlerOf then resolves by
 * climbing to the nearest active handler.
 */
#include "platform/ui/pointer_pick.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/renderer_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

#include <tuple>

namespace platform {
namespace {

/// The last object drawn, in the canvas's drawing order, whose graphic catches the point.
void PickInTree(const Transform& node, Vector2 canvasPoint, GameObject*& hit) {
    const GameObject& object = node.gameObject();
    // Skips the whole subtree; a graphic that fails the tests below rules out just itself, and its
    // children are still tried.
    if (!object.activeSelf()) return;
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) continue;
        const RectTransform* rect = graphic->rectTransform();
        if (!rect || !rect->CanvasArea().Contains(canvasPoint)) continue;
        if (!CanvasGroup::BlocksRaycastsAt(object)) continue;
        // Overwritten by each later match: a button's label that catches the point replaces the
        // button's picture, as it is drawn after it.
        hit = &const_cast<GameObject&>(object);
    }
    for (const Transform* child : node.children()) PickInTree(*child, canvasPoint, hit);
}

/// Where an object draws: its highest drawing (layer, order) on it or below it.
std::tuple<int, int> DrawKey(const GameObject& object) {
    // Tuples compare the layer first and the order second, so (1, 0) beats (0, 9). An object with
    // no drawing keeps layer -1 and ranks below one on layer 0.
    std::tuple<int, int> key{-1, 0};
    for (const Renderer2D* drawing : object.GetComponentsInChildren<Renderer2D>())
        key = std::max(key, std::tuple{drawing->sortingLayer(), drawing->sortingOrder});
    return key;
}

}  // namespace

GameObject* PickWorld(Vector2 screenPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    GameObject* best = nullptr;
    std::tuple<int, int> bestKey{};
    // Colliders come in creation order: a later one of the same draw key is on top.
    for (Collider2D* collider : Physics2D::OverlapPointAll(world.xy())) {
        GameObject& object = collider->gameObject();
        // Asked before ranking, so scenery drawn in front of a handler's object can't take its
        // press.
        if (!HandlerOf(&object)) continue;
        const auto key = DrawKey(object);
        // The test on `best` lets the first candidate in even with key (-1, 0), which is below the
        // initial (0, 0).
        if (!best || key >= bestKey) {
            best = &object;
            bestKey = key;
        }
    }
    return best;
}

GameObject* PickInterface(Vector2 screenPoint) {
    const auto canvases = Canvas::All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        // Picking reads transform positions, so moves and anchor changes since the last layout
        // must be applied first.
        canvas->UpdateLayout();
        GameObject* hit = nullptr;
        PickInTree(canvas->transform(), canvas->FromScreen(screenPoint), hit);
        if (hit) return hit;
    }
    return nullptr;
}

PointerHandler* HandlerOf(GameObject* object) {
    // A disabled handler is passed over and the climb goes on to the parents; a null object gives
    // null.
    for (GameObject* at = object; at;) {
        for (const auto& component : at->components())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
                handler && component->isActiveAndEnabled())
                return handler;
        Transform* parent = at->transform().parent();
        at = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace platform
