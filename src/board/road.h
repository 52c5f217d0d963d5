#pragma once
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Zenthar {

/// A road piece between nodes that no node owns: it takes the grass look on grass boards.
class Road : public platform::Component {
public:
    std::vector<platform::Ref<platform::SpriteRenderer>> road;
    std::vector<std::shared_ptr<const platform::Sprite>> sprite;

    void Start() override;
};

}  // namespace Zenthar
