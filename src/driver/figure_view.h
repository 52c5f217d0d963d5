#pragma once
#include <string>

namespace platform {
class GameObject;
}

namespace Zenthar {

/// Shows one figure alone, for looking at it: an interface canvas above every other with a plain
/// backdrop over the whole screen, and the figure playing `animation` in a loop, its set-up
/// outline fitted to the screen. Removing the returned object removes it all. A missing or
/// malformed figure throws BadInput naming the file.
platform::GameObject* ShowFigure(const std::string& figurePath, const std::string& animation);

}  // namespace Zenthar
