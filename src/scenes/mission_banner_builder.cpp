#include "scenes/mission_banner_builder.h"

#include "flow/control_canvas.h"
#include "menus/panel_mission.h"
#include "platform/base/color.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/scenes.h"
#include "scenes/ui_factory.h"

namespace Zenthar {
namespace {

// Under the control canvas (10), so that its end screens cover the banner.
constexpr int kBannerCanvasOrder = 5;
// A thin pill across the top edge: clear of the corner buttons (which end 200 units from the
// sides) and of the power labels of a board's topmost figures.
const ui::Place kBanner{{0.5f, 1}, {0, -42}, {560, 56}};
const platform::Color kLabel = platform::Color::FromBytes(255, 240, 168);

}  // namespace

void BuildMissionBanner(ControlCanvas& control) {
    platform::Canvas* canvas = ui::CreateCanvas("MissionCanvas", kBannerCanvasOrder);
    platform::RectTransform* root = ui::CreateRect("PanelMission", canvas->transform(), kBanner);
    auto* mission = root->gameObject().AddComponent<PanelMission>();
    // The banner is a loading bar: the text stands on its dark track, which the fill would
    // cover from the left as the value grew.
    platform::Slider* bar = CreateLoadingBar(root->transform());
    bar->GetComponent<platform::RectTransform>()->Stretch();
    mission->sliderMission = bar;
    platform::Text* text = ui::CreateText("txtLevel", root->transform(), "", 30, {});
    text->rectTransform()->Stretch();
    text->bold = true;
    text->SetColor(kLabel);
    mission->txtLevel = text;
    mission->isShow = true;
    control.panelMission = mission;
}

}  // namespace Zenthar
