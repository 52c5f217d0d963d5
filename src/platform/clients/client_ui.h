#pragma once
#include <string>

#include "platform/base/color.h"
#include "platform/base/vector.h"

namespace platform {

class Canvas;
class Image;
class Text;
class Transform;

/// Small builders for the interfaces our own platform clients draw over the game (the rewarded
/// video, the banner). Sizes and positions are canvas units of the 1080×1920 reference screen.
namespace client_ui {

/// Where a rect sits in its parent: its anchors, pivot, size and offset from the anchors.
struct Box {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 100};
    Vector2 position{};
};

/// A box that fills its parent.
Box Filling();

/// A root canvas matched by width, drawn in `sortingOrder` and kept across scene changes.
Canvas* CreateKeptCanvas(const std::string& name, int sortingOrder);
/// A plain tinted rect; `catchesTaps` makes it stop the taps that land on it.
Image* AddImage(const std::string& name, Transform& parent, Color color, const Box& box,
                bool catchesTaps);
/// A label that lets taps through.
Text* AddText(const std::string& name, Transform& parent, const std::string& text, float fontSize,
              Color color, const Box& box);

}  // namespace client_ui
}  // namespace platform
