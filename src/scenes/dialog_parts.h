#pragma once
#include <string>

#include "platform/base/vector.h"

namespace platform {
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace Zenthar {

/// The parts the small dialogs are made of.
namespace dialog {

/// A panel filling the canvas behind a shade that keeps taps from what lies behind it; hidden,
/// and closed by the back key.
platform::RectTransform* CreateShadedPanel(const std::string& name, platform::Transform& canvas);
/// A popup with the dialog frame, hidden, waiting at `y`, drawn at `scale`.
platform::RectTransform* CreatePopup(const std::string& name, platform::Transform& panel,
                                     platform::Vector2 size, float y, float scale);
/// `text` in the dialogs' bold dark ink.
platform::Text* CreateLabel(platform::Text* text);

}  // namespace dialog
}  // namespace Zenthar
