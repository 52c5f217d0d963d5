#pragma once
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Zenthar {

/// Whether the loaded board's scenery gives nodes and roads their grass look.
bool IsGrassBoard();

/// Gives the i-th renderer of `road` the i-th picture of `sprite`, as grass boards do.
void ApplyGrassLook(const std::vector<platform::Ref<platform::SpriteRenderer>>& road,
                    const std::vector<std::shared_ptr<const platform::Sprite>>& sprite);

}  // namespace Zenthar
