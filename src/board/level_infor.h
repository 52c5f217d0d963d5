#pragma once
#include "board/player_properties.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "progress/levels.h"

namespace Zenthar {

/// The root of every level board: its hero, where he starts and its scenery family.
class LevelInfor : public platform::Component {
public:
    static platform::Ref<LevelInfor> instance;

    /// The hero of this board.
    platform::Ref<PlayerProperties> Player;
    /// Where the hero stands when the level starts.
    platform::Ref<platform::GameObject> pos;
    /// Scenery family: chooses the background and the node scale rules.
    TypeMap typeMap = TypeMap::VoDai;
    /// The hero's figure, found under `Player` at start.
    platform::Ref<platform::SkeletonAnimation> Hero;

    void Awake() override;
    /// Finds the hero's figure and sets it idling.
    void Start() override;
};

/// Base of the tower-mode board descriptions, which set `mapType` to 0 or 1.
class MapBaseInfo : public platform::Component {
public:
    int32_t mapType = 0;
};

}  // namespace Zenthar
