/*
 * Answers tests' questions about the board in screen pixels: which node a press reaches, and which
 * rectangles labels and tap areas cover. World positions and sizes go through the main camera, so
 * the rectangles of LabelRect and TapAreaRects share one space, y down, and can be compared with
 * Overlaps and Contains. Everything is read from the running engine and the MapControl instance at
 * the moment of the call, so take the results again after frames have run.
 */
#include "support/board_view.h"

#include <variant>

#include "board/locate.h"
#include "board/map_control.h"
#include "driver/button_finder.h"
#include "driver/play_steps.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/pointer.h"
#include "platform/ui/pointer_pick.h"

namespace testing_support {

bool ScreenRect::Overlaps(const ScreenRect& other) const {
    // Rectangles that only touch share an edge, give or take the rounding of the view.
    constexpr float kTouching = 0.01f;
    // The overlap must exceed 0.01 on both axes. With x spans 0 to 10 and 10 to 20 the second test
    // asks 10.01 < 10 and fails, so boxes side by side stay apart.
    return min.x + kTouching < other.min.x + other.size.x &&
           other.min.x + kTouching < min.x + size.x &&
           min.y + kTouching < other.min.y + other.size.y &&
           other.min.y + kTouching < min.y + size.y;
}

bool ScreenRect::Contains(platform::Vector2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
           point.y <= min.y + size.y;
}

void CloseTutorialPanel(Zenthar::GameSession& session) {
    constexpr double kSettleSeconds = 5;
    Zenthar::Settle(session, kSettleSeconds);
    constexpr const char* kHide = "PanelTutorial.Hide";
    // Checked after the settle, so that a panel that opens during it is still seen.
    if (!Zenthar::HasActiveButton(kHide)) return;
    const auto tutorial = Zenthar::AwaitPressable(session, kHide, kSettleSeconds);
    // If the wait ends with anything but a pressable button, nothing is clicked and the caller
    // gets no error.
    if (const auto* hide = std::get_if<Zenthar::PressableButton>(&tutorial)) {
        Zenthar::Click(session, hide->centre);
        Zenthar::Settle(session, kSettleSeconds);
    }
}

platform::Vector2 OnScreen(platform::Vector3 world) {
    return platform::Camera::main()->WorldToScreenPoint(world).xy();
}

Zenthar::Locate* NodeReached(platform::Vector2 point) {
    // The interface lies over the world: a point that hits it yields null even with a node
    // beneath.
    if (platform::PickInterface(point)) return nullptr;
    return dynamic_cast<Zenthar::Locate*>(platform::HandlerOf(platform::PickWorld(point)));
}

Zenthar::Locate* BoardNode(int id) {
    const Zenthar::MapControl* map = Zenthar::MapControl::instance.get();
    if (!map) return nullptr;
    // Slots of the array may be null. The returned pointer is borrowed from the map.
    for (const auto& node : map->arrayLocate_)
        if (node && node->Id == id) return node.get();
    return nullptr;
}

std::vector<platform::TextMesh*> PowerLabels() {
    std::vector<platform::TextMesh*> labels;
    for (platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->name() == "txtamount" && object->activeInHierarchy())
            if (auto* label = object->GetComponent<platform::TextMesh>()) labels.push_back(label);
    return labels;
}

ScreenRect LabelRect(const platform::TextMesh& label) {
    const float perUnit = platform::Camera::main()->PixelsPerUnit();
    const platform::Vector2 size = label.PlateSize(perUnit) * perUnit;
    // The plate is centred on the label: a 40×20 plate centred at (100, 50) gets its corner at
    // (80, 40).
    return {OnScreen(label.transform().position()) - size * 0.5f, size};
}

std::vector<ScreenRect> TapAreaRects(const Zenthar::Locate& node) {
    const platform::Transform& area = node.tapArea->transform();
    const platform::Vector3 scale = area.lossyScale();
    const float perUnit = platform::Camera::main()->PixelsPerUnit();
    std::vector<ScreenRect> rects;
    for (const auto& component : node.tapArea->components()) {
        const auto* box = dynamic_cast<const platform::BoxCollider2D*>(component.get());
        if (!box) continue;
        const platform::Vector2 size{box->size().x * scale.x, box->size().y * scale.y};
        // World y points up, so the top edge is at plus half the height. An unscaled 2×1 box
        // without offset, on an area at the origin, has its top left at (-1, 0.5).
        const platform::Vector3 topLeft =
            area.position() + platform::Vector3{box->offset().x * scale.x - size.x / 2,
                                                box->offset().y * scale.y + size.y / 2, 0};
        rects.push_back({OnScreen(topLeft), size * perUnit});
    }
    return rects;
}

}  // namespace testing_support
