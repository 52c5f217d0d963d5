#include "economy/save_diamod.h"

#include <string>

#include "flow/variable_system.h"
#include "platform/ui/text.h"

namespace Zenthar {

void SaveDiamod::Update() {
    if (platform::Text* text = txtDiamod.get())
        text->SetText(std::to_string(VariableSystem::Gems()));
}

}  // namespace Zenthar
