#pragma once
#include <cstdint>

namespace Zenthar {

/// How a skin would be unlocked: bought with coins or gems, or earned by watching a video.
/// Declared for a skin shop the game does not have.
enum class TypeUnlock : int32_t {
    Coin = 0,
    Gem = 1,
    WatchAds = 2,
};

}  // namespace Zenthar
