#pragma once

namespace Zenthar {

/// What a play-scene button that needs the internet does without it.
namespace NoNetWork {

/// With the internet out of reach, shows the control canvas's no-network notice (when the scene
/// has one) and answers true; otherwise answers false.
bool ShowIfUnreachable();

}  // namespace NoNetWork
}  // namespace Zenthar
