#include "flow/control_canvas.h"

#include "platform/scene_manager.h"

namespace Zenthar {

platform::Ref<ControlCanvas> ControlCanvas::instance;

void ControlCanvas::OnClick_HomeUI() {
    platform::SceneManager::LoadScene("HomeUI_Scene");
}

}  // namespace Zenthar
