/*
 * Sets up the pointing hand for boards that define one, and does nothing for the rest. A parent
 * object carries the TutorialMap1 component, which receives the child sprite, its speed and the
 * two ends of its path.
 */
#include "scenes/tutorial_builder.h"

#include "board/tutorial_map1.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr int kHandOrder = 30;

}  // namespace

void BuildTutorialHand(const BoardData& board, platform::Transform& root) {
    if (!board.tutorialHand) return;
    const TutorialHandData& data = *board.tutorialHand;
    auto* object = platform::GameObject::Create("TutorialMap1", &root);
    auto* tutorial = object->AddComponent<TutorialMap1>();
    platform::GameObject* hand =
        CreateSprite("ChiDan", "art/sprites/hand", {}, &object->transform());
    // CreateSprite places in world space, so the hand is placed again relative to its parent, with
    // the numbers posStart gets.
    hand->transform().SetLocalPosition({data.start.x, data.start.y, 0});
    hand->GetComponent<platform::SpriteRenderer>()->SetSize({0.7f, 0.82f});
    hand->GetComponent<platform::SpriteRenderer>()->sortingOrder = kHandOrder;
    tutorial->ChiDan = hand;
    tutorial->speed = data.speed;
    tutorial->posStart = {data.start.x, data.start.y, 0};
    // The end keeps the start's y, so the path is level: start (1, 2) with endX 4 ends at (4, 2).
    tutorial->posEnd = {data.endX, data.start.y, 0};
    tutorial->isMove = true;
}

}  // namespace Zenthar
