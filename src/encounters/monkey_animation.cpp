/*
 * Starts the figure on `cui` and switches it to `phaCui` when `Phacui` is called.
 */
#include "encounters/monkey_animation.h"

namespace Zenthar {

void MonkeyAnimation::Start() {
    SetupAnimation::Start();
    SetAnimation(cui, true);
}

void MonkeyAnimation::Phacui() {
    SetAnimation(phaCui, false);
}

}  // namespace Zenthar
