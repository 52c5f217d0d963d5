#pragma once
#include <cstdint>

namespace Zenthar {

/// One skin of a skin shop the game does not have: declared, read by no screen.
struct SkinData {
    int32_t ID = 0;
    int32_t IdSkin = 0;
    /// A TypeUnlock value: what unlocks the skin.
    int32_t TypeUnlock = 0;
    int32_t Price = 0;
    bool StateLock = false;
};

}  // namespace Zenthar
