/*
 * Stores a common enemy's power and rewrites its label, if any, to match.
 */
#include "encounters/abo_properties.h"

#include <string>

#include "platform/render/text_mesh.h"

namespace Zenthar {

void AboProperties::SetAmount(int32_t value) {
    amount_ = value;
    if (txtamount) txtamount->SetText(std::to_string(value));
}

}  // namespace Zenthar
