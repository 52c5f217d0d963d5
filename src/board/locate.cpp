#include "board/locate.h"

#include <algorithm>
#include <array>
#include <string>

#include "board/road_look.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "progress/custom_player_prefs.h"

namespace Zenthar {
namespace {

/// A node's scale from its height on the board: nodes higher up are drawn smaller.
platform::Vector3 ScaleForHeight(float y) {
    if (y >= 1) return {0.55f, 0.75f, 1};
    if (y < -1) return {0.65f, 0.95f, 1};
    return {0.6f, 0.85f, 1};
}

}  // namespace

platform::OwnedEvent<Locate*> Locate::OnSelect;

void Locate::SetNumber(int32_t value) {
    number_ = value;
    if (txtNumber) txtNumber->SetText(std::to_string(value));
}

bool Locate::KeepsAuthoredScale(int level) {
    static constexpr std::array kLevels{2, 4, 11, 12, 15, 25, 31, 38, 58, 85, 91, 121, 127, 146};
    return std::find(kLevels.begin(), kLevels.end(), level) != kLevels.end();
}

void Locate::Start() {
    IsLock = markLocation && markLocation->activeSelf();
    if (!KeepsAuthoredScale(CustomPlayerPrefs::GetInt("currentLevel")))
        transform().SetLocalScale(ScaleForHeight(transform().position().y));
    KeepShapeInWorld();
    if (!IsGrassBoard()) return;
    if (markLocation && markLocateMapGrass)
        if (auto* marker = markLocation->GetComponent<platform::SpriteRenderer>())
            marker->sprite = markLocateMapGrass;
    ApplyGrassLook(road, sprite);
}

void Locate::KeepShapeInWorld() {
    const platform::Vector3 scale = transform().lossyScale();
    // A node drawn at no size has nothing to tap or to number: its parts shrink with it.
    if (scale.x == 0 || scale.y == 0) return;
    for (platform::GameObject* part : {tapArea.get(), direction.get()})
        if (part) part->transform().SetLocalScale({1 / scale.x, 1 / scale.y, 1});
}

void Locate::OnPointerClick(const platform::PointerEvent&) {
    if (OnSelect.HasListeners()) OnSelect.Invoke(this);
}

}  // namespace Zenthar
