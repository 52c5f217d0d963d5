#pragma once
#include <functional>
#include <string>

#include "localization/key.h"
#include "platform/base/vector.h"
#include "platform/clients/banner_strip.h"

namespace platform {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace Zenthar {

/// Plain builders for the objects scenes are made of. Positions and sizes are canvas units of
/// the 1080×1920 reference screen (y up) or world units.
namespace ui {

/// The height of the strip along the foot of the screen that the banner covers (canvas units):
/// layouts keep their buttons above it.
inline constexpr float kBannerClearance = platform::BannerStrip::kHeight;

/// Where a rect sits in its parent: both anchors at `anchor` (0–1 on each axis), pivot at the
/// rect's centre unless given, `position` from the anchor, `size` in canvas units.
struct Place {
    platform::Vector2 anchor{0.5f, 0.5f};
    platform::Vector2 position{};
    platform::Vector2 size{100, 100};
    platform::Vector2 pivot{0.5f, 0.5f};
};

/// A root canvas matched by width, drawn in `sortingOrder`.
platform::Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
/// An empty rect under `parent`.
platform::RectTransform* CreateRect(const std::string& name, platform::Transform& parent,
                                    const Place& place);
/// A rect that fills its parent.
platform::RectTransform* CreateStretched(const std::string& name, platform::Transform& parent);
/// A picture (resource path without extension; "" for a plain tinted rect).
platform::Image* CreateImage(const std::string& name, platform::Transform& parent,
                             const std::string& sprite, const Place& place);
/// A picture that only decorates: taps go through it.
platform::Image* CreateDecoration(const std::string& name, platform::Transform& parent,
                                  const std::string& sprite, const Place& place);
platform::Text* CreateText(const std::string& name, platform::Transform& parent,
                           const std::string& text, float fontSize, const Place& place);
/// A label that shows `key` in the current language and follows language changes.
platform::Text* CreateLocalizedText(const std::string& name, platform::Transform& parent, Key key,
                                    float fontSize, const Place& place);
/// A button named `<Class>.<handler>` with its picture and an optional label.
platform::Button* CreateButton(const std::string& name, platform::Transform& parent,
                               const std::string& sprite, const std::string& label,
                               const Place& place, std::function<void()> onClick);
/// A button of the plain face with an icon on it.
platform::Button* CreateIconButton(const std::string& name, platform::Transform& parent,
                                   const std::string& icon, const Place& place,
                                   std::function<void()> onClick);

}  // namespace ui

/// The scene's camera: orthographic, 10 world units tall, at z −10 looking at the board.
platform::GameObject* CreateMainCamera();
/// A world picture centred at `position`.
platform::GameObject* CreateSprite(const std::string& name, const std::string& sprite,
                                   platform::Vector3 position,
                                   platform::Transform* parent = nullptr);

}  // namespace Zenthar
