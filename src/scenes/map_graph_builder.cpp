#include "scenes/map_graph_builder.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/direct.h"
#include "board/locate.h"
#include "board/map_control.h"
#include "board/road.h"
#include "board/tap_areas.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

// Drawing order on the board: roads under nodes, then markers and arrows, then the figures
// (about 10) and their power labels (20); the hint badges above everything, so that a hint
// shows on the nodes ahead, where figures still stand.
constexpr int kRoadOrder = 1;
constexpr int kNodeOrder = 2;
constexpr int kMarkOrder = 3;
constexpr int kArrowOrder = 4;
constexpr int kBadgeOrder = 30;
constexpr float kBadgeSize = 0.6f;  // world units, round whatever the node's scale
// Where the hero's body meets the node: its centre, where he stops. Small, so that it stays
// inside the node's tap area however closely the neighbours stand.
constexpr float kTouchRadius = 0.1f;  // node units, before the node's own scale
constexpr float kRoadThickness = 0.3f;
constexpr float kDegreesPerRadian = 57.29578f;

platform::SpriteRenderer* Picture(platform::GameObject& object, int order) {
    auto* renderer = object.GetComponent<platform::SpriteRenderer>();
    renderer->sortingOrder = order;
    return renderer;
}

/// Takes the taps meant for the node over its platform and the figure standing on it. Tagged
/// as a node, so that the hero's body passing through it meets no encounter; holding no
/// Locate, it never tells him where he stands.
void BuildTapArea(Locate& node, const std::vector<TapRect>& rects) {
    auto* area = platform::GameObject::Create("tapArea", &node.transform());
    area->SetTag("Locate");
    for (const TapRect& rect : rects) {
        auto* box = area->AddComponent<platform::BoxCollider2D>();
        box->SetSize(rect.max - rect.min);
        box->SetOffset((rect.min + rect.max) * 0.5f);
        box->SetIsTrigger(true);
    }
    node.tapArea = area;
}

Locate* BuildNode(const NodeData& data, platform::Transform& root) {
    platform::GameObject* object =
        CreateSprite("Locate " + std::to_string(data.id), "art/sprites/node", {}, &root);
    object->transform().SetLocalPosition({data.pos.x, data.pos.y, 0});
    if (data.scale) object->transform().SetLocalScale({data.scale->x, data.scale->y, 1});
    object->SetTag("Locate");
    auto* collider = object->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(kTouchRadius);
    collider->SetIsTrigger(true);
    auto* node = object->AddComponent<Locate>();
    node->Id = data.id;
    node->road = {Picture(*object, kNodeOrder)};
    node->sprite = {platform::Sprite::Load("art/sprites/node_grass")};

    platform::GameObject* mark =
        CreateSprite("markLocation", "art/sprites/mark", {}, &object->transform());
    mark->transform().SetLocalPosition({0, 0, 0});  // on the node, whatever scale it takes later
    Picture(*mark, kMarkOrder);
    mark->SetActive(data.visited);
    node->markLocation = mark;
    node->markLocateMapGrass = platform::Sprite::Load("art/sprites/mark_grass");

    platform::GameObject* badge =
        CreateSprite("direction", "art/sprites/badge", {}, &object->transform());
    badge->transform().SetLocalPosition({0, 0.75f, 0});
    Picture(*badge, kBadgeOrder)->SetSize({kBadgeSize, kBadgeSize});
    auto* number = platform::GameObject::Create("txtNumber", &badge->transform());
    auto* text = number->AddComponent<platform::TextMesh>();
    text->characterSize = 0.38f;
    text->sortingOrder = kBadgeOrder + 1;
    node->txtNumber = text;
    badge->SetActive(false);
    node->direction = badge;
    return node;
}

/// A walkway stretched between two nodes.
void BuildRoad(const Locate& a, const Locate& b, platform::Transform& root) {
    const platform::Vector3 from = a.transform().localPosition();
    const platform::Vector3 to = b.transform().localPosition();
    platform::GameObject* object = CreateSprite("Road", "art/sprites/road", {}, &root);
    object->transform().SetLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
    object->transform().SetLocalEulerAngles(
        {0, 0, std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian});
    auto* renderer = Picture(*object, kRoadOrder);
    renderer->SetSize({std::hypot(to.x - from.x, to.y - from.y), kRoadThickness});
    auto* road = object->AddComponent<Road>();
    road->road = {renderer};
    road->sprite = {platform::Sprite::Load("art/sprites/road_grass")};
}

platform::GameObject* BuildArrow(platform::Transform* parent) {
    platform::GameObject* arrow = CreateSprite("Direct", "art/sprites/arrow", {}, parent);
    // The picture points along +x and the map turns it by the way back to the hero's node:
    // mirrored, it points the way he may walk.
    platform::SpriteRenderer* picture = Picture(*arrow, kArrowOrder);
    picture->SetSize({0.5f, 0.3f});
    picture->flipX = true;
    arrow->AddComponent<Direct>();
    return arrow;
}

}  // namespace

MapControl* BuildMapGraph(const BoardData& board, platform::Transform& root) {
    auto* map = root.gameObject().AddComponent<MapControl>();
    std::map<int, Locate*> nodes;
    std::vector<platform::Vector2> places;
    for (const NodeData& data : board.nodes) {
        Locate* node = BuildNode(data, root);
        nodes[data.id] = node;
        map->arrayLocate_.emplace_back(node);
        places.push_back(data.pos);
    }
    const std::vector<std::vector<TapRect>> areas = TapAreas(places);
    for (size_t i = 0; i < areas.size(); ++i) BuildTapArea(*map->arrayLocate_[i], areas[i]);
    for (const LaneData& data : board.lanes) {
        map->lane.push_back({nodes.at(data.a), nodes.at(data.b), data.state});
        BuildRoad(*nodes.at(data.a), *nodes.at(data.b), root);
    }
    for (int id : board.hint) map->listLocateDirection.emplace_back(nodes.at(id));
    map->direct = BuildArrow;
    return map;
}

}  // namespace Zenthar
