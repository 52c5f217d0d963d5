#pragma once
#include <string>

#include "presentation/setup_animation.h"

namespace Zenthar {

/// The stone statue's figure: asleep on its pedestal until the hero wakes it.
class StatueGohanAnim : public Ostra::Tools::SetupAnimation {
public:
    std::string gohanComeBack, gohanIdle, gohanJumpOut, unLock, LockIDle;

    void StatueGohanIdle();
    void StatueGohanComeback();
    /// Returns the jump's length in seconds.
    float StatueGohanJumpOut();
    void StatueGohanIdleLock();
    void UnLockStatue();

protected:
    void Start() override;
};

}  // namespace Zenthar
