/*
 * Holds the shared reference through which boards reach their play screen.
 */
#include "board/play_screen.h"

namespace Zenthar {

platform::Ref<PlayScreen> PlayScreen::current;

}  // namespace Zenthar
