/*
 * Turns the live hero and board into JSON for the state line, only reading the singletons they
 * hang on. HeroState and BoardState each give null when their own singleton is missing, and both
 * send world positions through ScreenPoint, which gives null without a main camera. World and
 * screen coordinates pass through RoundMillionths before they are stored.
 */
#include "driver/board_state.h"

#include "board/locate.h"
#include "board/map_control.h"
#include "board/player_animation.h"
#include "board/player_move.h"
#include "board/player_properties.h"
#include "driver/rounding.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace Zenthar {
namespace {

using nlohmann::ordered_json;

ordered_json NodeId(const Locate* node) {
    return node ? ordered_json(node->Id) : ordered_json(nullptr);
}

}  // namespace

ordered_json ScreenPoint(float x, float y) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return nullptr;
    // The point is taken at depth 0, so an object's own z plays no part in where it lands.
    const platform::Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    return {RoundMillionths(screen.x), RoundMillionths(screen.y)};
}

ordered_json HeroState() {
    const PlayerProperties* properties = PlayerProperties::instance.get();
    if (!properties) return nullptr;
    const PlayerMove* move = PlayerMove::instance.get();
    const platform::Vector3 at = properties->transform().position();
    ordered_json hero;
    hero["power"] = properties->Amount();
    hero["state"] = std::string(platform::NameOf(PlayerAnimation::statePlayer));
    hero["node"] = move ? NodeId(move->locateCurrent.get()) : ordered_json(nullptr);
    // Without a PlayerMove the hero still gets an entry: his node is null and both flags are
    // false, because `&&` stops before the pointer is used.
    hero["moving"] = move && move->isMove;
    hero["ready"] = move && move->IsReadyForTap();
    hero["screen"] = ScreenPoint(at.x, at.y);
    hero["towerState"] = nullptr;
    return hero;
}

ordered_json BoardState() {
    const MapControl* map = MapControl::instance.get();
    if (!map) return nullptr;
    ordered_json nodes = ordered_json::array();
    for (const auto& node : map->arrayLocate_) {
        // Empty slots are skipped, so a node's place in `nodes` can differ from its place in
        // arrayLocate_; match nodes by id.
        if (!node) continue;
        const platform::Vector3 at = node->transform().position();
        nodes.push_back({{"id", node->Id},
                         {"world", {RoundMillionths(at.x), RoundMillionths(at.y)}},
                         {"screen", ScreenPoint(at.x, at.y)},
                         {"locked", node->IsLock}});
    }
    ordered_json hint = ordered_json::array();
    // A null entry stays in the list as null, which keeps the path's length and order.
    for (const auto& node : map->ListHint()) hint.push_back(NodeId(node.get()));
    return {{"kind", "normal"}, {"nodes", std::move(nodes)}, {"hint", std::move(hint)}};
}

}  // namespace Zenthar
