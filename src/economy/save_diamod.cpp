/*
 * Polls the gem balance every frame, so a change of balance needs no call here.
 */
#include "economy/save_diamod.h"

#include <string>

#include "platform/ui/text.h"
#include "progress/variable_system.h"

namespace Zenthar {

void SaveDiamod::Update() {
    if (platform::Text* text = txtDiamod.get())
        text->SetText(std::to_string(VariableSystem::Gems()));
}

}  // namespace Zenthar
