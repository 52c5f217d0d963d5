#include "scenes/help_buttons_builder.h"

#include "flow/control_canvas.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

/// The hint count in a small dot on the button's corner, and the video badge over it.
void AddHintCount(ControlCanvas& control, platform::Button& hint) {
    platform::Image* dot =
        ui::CreateImage("CountDot", hint.transform(), "", {{1, 1}, {-14, -14}, {64, 64}});
    dot->SetColor(platform::Color::FromBytes(232, 69, 60));
    dot->raycastTarget = false;
    platform::Text* count = ui::CreateText("txtHint", dot->transform(), "", 44, {});
    count->rectTransform()->Stretch();
    count->bold = true;
    control.txtHint = count;
    platform::Image* badge = ui::CreateImage("imgADS_Hint", hint.transform(), "art/ui/video_badge",
                                             {{1, 1}, {-14, -14}, {80, 56}});
    badge->raycastTarget = false;
    badge->gameObject().SetActive(false);
    control.imgADS_Hint = badge;
}

}  // namespace

// Under home, in the corner that boards keep free of figures; the skip (for developers) under
// replay.
void BuildHelpButtons(ControlCanvas& control) {
    platform::Transform& canvas = control.transform();
    platform::Button* hint = ui::CreateIconButton(
        "ControlCanvas.On_Click_Hint", canvas, "art/ui/icon_hint",
        {{1, 1}, {-115, -232}, {150, 110}}, [&control] { control.On_Click_Hint(); });
    AddHintCount(control, *hint);
    control.btnHint = hint;
    platform::Button* skip = ui::CreateIconButton(
        "ControlCanvas.On_Click_Skip", canvas, "art/ui/icon_skip",
        {{0, 1}, {115, -232}, {150, 110}}, [&control] { control.On_Click_Skip(); });
    skip->gameObject().SetActive(false);
    control.btnSkip = skip;
}

}  // namespace Zenthar
