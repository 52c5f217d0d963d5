/*
 * Makes the canvases, rects, pictures, labels, buttons, camera and world sprites that the scene
 * builders put together. The UI makers stack: CreateRect creates and lays out the object,
 * CreateImage and CreateText add a graphic to it, and the decoration, localized label and button
 * makers build on those. Each hands back what it made, so a caller can go on setting fields. Order
 * matters for labels, which read the button they are placed on.
 */
#include "scenes/ui_factory.h"

#include <algorithm>

#include "localization/localized_text.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Zenthar {
namespace ui {
namespace {

/// The share of a button's width at each end that its face's rounded ends take: a label on a
/// button keeps to the flat part between them.
constexpr float kButtonEndShare = 0.11f;

}  // namespace

platform::Canvas* CreateCanvas(const std::string& name, int sortingOrder) {
    auto* canvas = platform::GameObject::Create(name)->AddComponent<platform::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

platform::RectTransform* CreateRect(const std::string& name, platform::Transform& parent,
                                    const Place& place) {
    auto* object = platform::GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    // Both anchors share one point, so the size given is the rect's own and the position is
    // measured from that point to the pivot.
    rect->anchorMin = place.anchor;
    rect->anchorMax = place.anchor;
    rect->pivot = place.pivot;
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return rect;
}

platform::RectTransform* CreateStretched(const std::string& name, platform::Transform& parent) {
    auto* rect =
        platform::GameObject::Create(name, &parent)->AddComponent<platform::RectTransform>();
    rect->Stretch();
    return rect;
}

platform::Image* CreateImage(const std::string& name, platform::Transform& parent,
                             const std::string& sprite, const Place& place) {
    auto* image = CreateRect(name, parent, place)->gameObject().AddComponent<platform::Image>();
    // An empty path skips the load and leaves the sprite unset, for a plain rect or a picture
    // assigned later.
    if (!sprite.empty()) image->sprite = platform::Sprite::Load(sprite);
    return image;
}

platform::Image* CreateDecoration(const std::string& name, platform::Transform& parent,
                                  const std::string& sprite, const Place& place) {
    platform::Image* image = CreateImage(name, parent, sprite, place);
    image->raycastTarget = false;
    return image;
}

platform::Text* CreateText(const std::string& name, platform::Transform& parent,
                           const std::string& text, float fontSize, const Place& place) {
    auto* label = CreateRect(name, parent, place)->gameObject().AddComponent<platform::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->raycastTarget = false;
    // Only a direct parent that is already a button gives the label side margins. The width is
    // read once, here, so the button must have its size by now and a later resize leaves the
    // margin as it was. A button 400 wide gives 44 at each end.
    if (const auto* button = parent.gameObject().GetComponent<platform::Button>())
        label->margin = {
            button->GetComponent<platform::RectTransform>()->rectSize().x * kButtonEndShare, 0};
    return label;
}

platform::Text* CreateLocalizedText(const std::string& name, platform::Transform& parent, Key key,
                                    float fontSize, const Place& place) {
    // Starts empty because LocalizedText supplies the words from the key; going through CreateText
    // also gives it the margins of a label on a button.
    platform::Text* text = CreateText(name, parent, "", fontSize, place);
    auto* localized = text->gameObject().AddComponent<LocalizedText>();
    localized->key = key;
    // Outside a scene build the label was enabled before it knew its key.
    localized->SetLanguage(key);
    return text;
}

platform::Button* CreateButton(const std::string& name, platform::Transform& parent,
                               const std::string& sprite, const std::string& label,
                               const Place& place, std::function<void()> onClick) {
    // Picture and button share one object, so callers reach the face through the button's own
    // Image component.
    platform::Image* image = CreateImage(name, parent, sprite, place);
    auto* button = image->gameObject().AddComponent<platform::Button>();
    // An empty handler is not registered, which lets a caller pass {} and add a listener once the
    // objects it needs exist.
    if (onClick) button->AddListener(std::move(onClick));
    if (!label.empty()) {
        // The Button component must be on the object before this call, or CreateText would find
        // none and set no margins. The font is 0.4 of the height, 48 for a button 120 tall, and
        // Stretch then replaces the default place.
        auto* text = CreateText("Text", image->transform(), label, place.size.y * 0.4f, {});
        text->rectTransform()->Stretch();
    }
    return button;
}

platform::Button* CreateIconButton(const std::string& name, platform::Transform& parent,
                                   const std::string& icon, const Place& place,
                                   std::function<void()> onClick) {
    platform::Button* button =
        CreateButton(name, parent, "art/ui/button", "", place, std::move(onClick));
    // Taking the shorter side keeps the icon square and inside a wide or tall button: 170 by 170
    // gives 108.8. It sits 8 units above the centre and lets taps through to the button.
    const float side = std::min(place.size.x, place.size.y) * 0.64f;
    CreateImage("Icon", button->transform(), icon, {{0.5f, 0.5f}, {0, 8}, {side, side}})
        ->raycastTarget = false;
    return button;
}

}  // namespace ui

platform::GameObject* CreateMainCamera() {
    auto* object = platform::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    object->AddComponent<platform::Camera>();
    return object;
}

platform::GameObject* CreateSprite(const std::string& name, const std::string& sprite,
                                   platform::Vector3 position, platform::Transform* parent) {
    auto* object = platform::GameObject::Create(name, parent);
    // This is a world position even under a parent; a caller that wants a local one sets it
    // afterwards.
    object->transform().SetPosition(position);
    object->AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Load(sprite);
    return object;
}

}  // namespace Zenthar
