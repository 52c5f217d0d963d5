#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/pointer.h"

namespace platform {
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace Zenthar {

/// A node of the board. Once the hero has stood on it, it is locked behind him; its badge
/// shows its place on the hint path. A tap on it raises OnSelect.
class Locate : public platform::Component, public platform::PointerHandler {
public:
    /// Authored identifier; nothing reads it.
    int32_t Id = 0;
    /// The visited marker, shown once the hero has stood here.
    platform::Ref<platform::GameObject> markLocation;
    /// The marker's look on grass boards.
    std::shared_ptr<const platform::Sprite> markLocateMapGrass;
    /// The node can no longer be entered.
    bool IsLock = false;
    /// Takes the taps over whatever stands on the node.
    platform::Ref<platform::GameObject> tapArea;
    /// The hint badge, hidden until the hint reaches this node.
    platform::Ref<platform::GameObject> direction;
    platform::Ref<platform::TextMesh> txtNumber;
    /// The pictures drawn with the node, and their grass-board replacements in the same order.
    std::vector<platform::Ref<platform::SpriteRenderer>> road;
    std::vector<std::shared_ptr<const platform::Sprite>> sprite;

    /// Raised with the node tapped. The hero's movement subscribes while it lives.
    static platform::OwnedEvent<Locate*> OnSelect;

    int32_t Number() const { return number_; }
    /// Also writes the number into the badge's text.
    void SetNumber(int32_t value);

    /// Locks a node authored as visited, sizes it by its height and gives it the grass look.
    void Start() override;
    void OnPointerClick(const platform::PointerEvent& event) override;

    /// The levels whose nodes keep their authored scale.
    static bool KeepsAuthoredScale(int level);

private:
    /// The tap area and the hint badge keep their size and shape in the world whatever the
    /// node's scale: a squeezed node would squeeze its badge's number and its neighbours' taps.
    void KeepShapeInWorld();

    int32_t number_ = 0;
};

}  // namespace Zenthar
