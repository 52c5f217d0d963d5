#include "encounters/power_properties.h"

#include <string>

#include "platform/render/text_mesh.h"

namespace Zenthar {

void PowerProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (platform::TextMesh* label = Label()) label->SetText(std::to_string(value));
}

}  // namespace Zenthar
