#pragma once

namespace platform {
class GameObject;
}

namespace Zenthar {

/// A sheet above every other canvas with a label for every text key, in the current language
/// and following its changes: for looking at a language table as players see it. Removing the
/// returned object removes it all.
platform::GameObject* ShowLabelSheet();

}  // namespace Zenthar
