#pragma once
#include <string>
#include <variant>

#include "platform/base/vector.h"

namespace platform {
class Button;
}

namespace Zenthar {

/// A button a script can press now, and the screen point at its centre.
struct PressableButton {
    platform::Button* button = nullptr;
    platform::Vector2 centre;
};

/// The one active button whose object is named `name` (`<Class>.<handler>`, with `#<index>`
/// where buttons share a handler), when a press at its centre would reach it now: interactable,
/// visible (group alpha above 0), with a non-empty rect inside the screen and nothing on top.
/// Otherwise the reason it cannot be pressed.
std::variant<PressableButton, std::string> FindPressable(const std::string& name);

/// Whether a button named `name` is active in the hierarchy, pressable now or not.
bool HasActiveButton(const std::string& name);

}  // namespace Zenthar
