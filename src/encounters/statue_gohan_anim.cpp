/*
 * Maps the statue's moves onto named animations, looping the resting ones and playing the rest
 * once.
 */
#include "encounters/statue_gohan_anim.h"

namespace Zenthar {

void StatueGohanAnim::Start() {
    SetupAnimation::Start();
    StatueGohanIdle();
}

void StatueGohanAnim::StatueGohanIdle() {
    SetAnimation(gohanIdle, true);
}

void StatueGohanAnim::StatueGohanComeback() {
    SetAnimation(gohanComeBack, false);
}

// The clip's length lets a caller time what follows the jump.
float StatueGohanAnim::StatueGohanJumpOut() {
    SetAnimation(gohanJumpOut, false);
    return AnimationLength(gohanJumpOut);
}

void StatueGohanAnim::StatueGohanIdleLock() {
    SetAnimation(unLock, true);
}

void StatueGohanAnim::UnLockStatue() {
    SetAnimation(unLock, false);
}

}  // namespace Zenthar
