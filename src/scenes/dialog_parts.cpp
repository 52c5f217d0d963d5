/*
 * Makes the pieces the small dialogs share: a shade over the whole canvas, a framed popup centred
 * on it, and the styling of its texts. The shade and the popup are both created inactive, so a
 * dialog is seen only once the two of them are switched on.
 */
#include "scenes/dialog_parts.h"

#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/back_key.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_factory.h"

namespace Zenthar::dialog {
namespace {

const platform::Color kInk = platform::Color::FromBytes(39, 48, 79);
const platform::Color kShade = platform::Color::FromBytes(14, 18, 51, 190);

}  // namespace

platform::RectTransform* CreateShadedPanel(const std::string& name, platform::Transform& canvas) {
    platform::RectTransform* root = ui::CreateStretched(name, canvas);
    root->gameObject().AddComponent<platform::Image>()->SetColor(kShade);
    root->gameObject().AddComponent<platform::BackButton>();  // a notice closed by a tap
    root->gameObject().SetActive(false);
    return root;
}

platform::RectTransform* CreatePopup(const std::string& name, platform::Transform& panel,
                                     platform::Vector2 size, float y, float scale) {
    platform::RectTransform* popup = ui::CreateRect(name, panel, {{0.5f, 0.5f}, {0, y}, size});
    // The scale also covers the frame and whatever is added to the popup later, so one built at 0
    // stays invisible, even when active, until something scales it up.
    popup->transform().SetLocalScale({scale, scale, scale});
    ui::CreateImage("Frame", popup->transform(), "art/ui/panel", {{0.5f, 0.5f}, {}, size});
    popup->gameObject().SetActive(false);
    return popup;
}

platform::Text* CreateLabel(platform::Text* text) {
    text->bold = true;
    text->SetColor(kInk);
    return text;
}

}  // namespace Zenthar::dialog
