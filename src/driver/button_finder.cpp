/*
 * Looks a button up by name and tells whether a press would reach it now. FindPressable returns
 * the first failed check as text, and the order matters: later checks use the single button and
 * the updated layout that earlier steps provide. HasActiveButton uses the same lookup without the
 * further checks.
 */
#include "driver/button_finder.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_pick.h"
#include "platform/ui/rect_transform.h"

namespace Zenthar {
namespace {

std::vector<platform::Button*> ActiveButtonsNamed(const std::string& name) {
    std::vector<platform::Button*> found;
    for (platform::GameObject* object : platform::Engine::Current().Objects()) {
        // Objects that have the name but no Button are dropped, so they cannot make a name
        // ambiguous.
        if (object->name() != name || !object->activeInHierarchy()) continue;
        if (auto* button = object->GetComponent<platform::Button>()) found.push_back(button);
    }
    return found;
}

// The edges may touch: on a 540-wide screen, a min.x of 440 passes with a width of 100 and fails
// with 101. An empty area fails wherever it lies.
bool InsideScreen(const platform::RectTransform::Area& area) {
    return area.size.x > 0 && area.size.y > 0 && area.min.x >= 0 && area.min.y >= 0 &&
           area.min.x + area.size.x <= platform::Screen::width() &&
           area.min.y + area.size.y <= platform::Screen::height();
}

}  // namespace

std::variant<PressableButton, std::string> FindPressable(const std::string& name) {
    const auto buttons = ActiveButtonsNamed(name);
    if (buttons.empty()) return "no active button named " + name;
    // Several matches are refused, so the answer does not hang on the order of the engine's
    // objects.
    if (buttons.size() > 1) return std::to_string(buttons.size()) + " active buttons named " + name;
    platform::Button* button = buttons.front();
    if (!button->IsInteractable()) return name + " is not interactable";
    if (platform::CanvasGroup::AlphaAt(button->gameObject()) <= 0) return name + " is invisible";
    const auto* rect = button->GetComponent<platform::RectTransform>();
    if (!rect) return name + " has no rect";
    // Must come before ScreenArea, so that the area is read from an updated layout.
    if (auto* canvas = rect->canvas()) canvas->UpdateLayout();
    const auto area = rect->ScreenArea();
    if (!InsideScreen(area)) return name + " is not inside the screen";
    const platform::Vector2 centre{area.min.x + area.size.x / 2, area.min.y + area.size.y / 2};
    platform::GameObject* top = platform::Input::PressTarget(centre);
    // Handlers are compared because the object hit need not be the button's own. `top` may be
    // null, hence the fallback text in the message.
    if (platform::HandlerOf(top) != button)
        return name + " is covered by " +
               (top ? top->name() : std::string("nothing that takes taps"));
    return PressableButton{button, centre};
}

bool HasActiveButton(const std::string& name) {
    return !ActiveButtonsNamed(name).empty();
}

}  // namespace Zenthar
