/*
 * Builds the game objects and figures that encounters are assembled from. An encounter's object
 * hangs under the board root and detects the hero through a trigger, while a follower hangs under
 * its leader and gets no tag or collider here. Either can then be given a skeletal figure.
 */
#include "encounters/encounter_parts.h"

#include "board/locate.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/circle_collider_2d.h"

namespace Zenthar {

platform::GameObject* CreateEncounterObject(const std::string& name, const Locate& node,
                                            platform::Transform& root, float radius) {
    auto* object = platform::GameObject::Create(name, &root);
    object->SetTag("Enemy");
    // The node's world position is used, so the object lands on the node wherever `root` stands.
    object->transform().SetPosition(node.transform().position());
    auto* trigger = object->AddComponent<platform::CircleCollider2D>();
    trigger->SetRadius(radius);
    trigger->SetIsTrigger(true);
    return object;
}

platform::SkeletonAnimation* AddFigure(platform::GameObject& object, const std::string& figure,
                                       int order) {
    auto* animation = object.AddComponent<platform::SkeletonAnimation>();
    animation->SetFigure(figure);
    animation->sortingOrder = order;
    return animation;
}

platform::GameObject* CreateFollower(const std::string& name, platform::Transform& leader,
                                     platform::Vector3 spot, float scale) {
    auto* object = platform::GameObject::Create(name, &leader);
    // Spot and scale are relative to the leader, so a follower moves and shrinks along with it.
    object->transform().SetLocalPosition(spot);
    object->transform().SetLocalScale({scale, scale, 1});
    return object;
}

}  // namespace Zenthar
