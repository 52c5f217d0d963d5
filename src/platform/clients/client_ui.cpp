/*
 * Creates the objects behind the clients' interfaces. Images and labels both go through AddRect,
 * which makes a child object and places it by its Box before the visible component is added;
 * CreateKeptCanvas makes the root they hang from.
 */
#include "platform/clients/client_ui.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform::client_ui {
namespace {

GameObject* AddRect(const std::string& name, Transform& parent, const Box& box) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = box.anchorMin;
    rect->anchorMax = box.anchorMax;
    rect->pivot = box.pivot;
    // The size adds to the span between the anchors; only where the anchors coincide, as in a
    // default Box, is it the rect's whole size.
    rect->SetSizeDelta(box.size);
    rect->SetAnchoredPosition(box.position);
    return object;
}

}  // namespace

Box Filling() {
    // The zero size has to be given: Box defaults to 100 by 100, which would make the rect 100
    // units larger than its parent each way.
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};
}

Canvas* CreateKeptCanvas(const std::string& name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Image* AddImage(const std::string& name, Transform& parent, Color color, const Box& box,
                bool catchesTaps) {
    auto* image = AddRect(name, parent, box)->AddComponent<Image>();
    image->SetColor(color);
    image->raycastTarget = catchesTaps;
    return image;
}

Text* AddText(const std::string& name, Transform& parent, const std::string& text, float fontSize,
              Color color, const Box& box) {
    auto* label = AddRect(name, parent, box)->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->SetColor(color);
    // Keeps the label from taking a tap meant for an image beneath it.
    label->raycastTarget = false;
    return label;
}

}  // namespace platform::client_ui
