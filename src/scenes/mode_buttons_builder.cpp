/*
 * Loads the mode pictures into `home`, then creates one button with an icon for each place in
 * home.btnMode, stepping down the right edge.
 */
#include "scenes/mode_buttons_builder.h"

#include <string>

#include "menus/panel_home_ui.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

constexpr platform::Vector2 kModeButton{150, 150};
constexpr platform::Vector2 kModeIcon{96, 96};
/// Under the right-hand side buttons, in their column.
constexpr float kColumnX = -130;
// The top button spans -75 to -225, which leaves 50 units under the lower right-hand side button,
// whose foot is at 60 - 85 = -25.
constexpr float kTopY = -150;
constexpr float kStepY = 190;

}  // namespace

void BuildModeButtons(platform::Transform& panel, PanelHomeUI& home) {
    home.sprFrameMode = {platform::Sprite::Load("art/ui/mode_frame")};
    for (const char* mode : {"map", "tower", "rope"}) {
        // Each mode adds its normal picture and then its dim one, so mode m has them at 2m and 2m
        // + 1: the tower at 2 and 3.
        home.sprIconMode.push_back(platform::Sprite::Load(std::string("art/ui/mode_") + mode));
        home.sprIconMode.push_back(
            platform::Sprite::Load(std::string("art/ui/mode_") + mode + "_dim"));
    }
    // One index serves both arrays, so imgMode needs at least as many places as btnMode.
    for (size_t mode = 0; mode < home.btnMode.size(); ++mode) {
        const float y = kTopY - kStepY * static_cast<float>(mode);
        platform::Button* button = ui::CreateButton(
            "PanelHomeUI.btnMode#" + std::to_string(mode + 1), panel, "art/ui/mode_frame", "",
            {{1, 0.5f}, {kColumnX, y}, kModeButton}, nullptr);
        platform::Image* icon =
            ui::CreateImage("imgMode", button->transform(), "", {{0.5f, 0.5f}, {}, kModeIcon});
        icon->raycastTarget = false;
        home.btnMode[mode] = button;
        home.imgMode[mode] = icon;
    }
}

}  // namespace Zenthar
