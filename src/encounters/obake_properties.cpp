/*
 * Stores a ghost's power and writes it to the label, if there is one.
 */
#include "encounters/obake_properties.h"

#include <string>

#include "platform/render/text_mesh.h"

namespace Zenthar {

void ObakeProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtAmount) txtAmount->SetText(std::to_string(value));
}

}  // namespace Zenthar
