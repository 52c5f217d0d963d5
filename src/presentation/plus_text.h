#pragma once
#include <string>

namespace Zenthar {

/// "+25", the form every gain is shown in. Appended rather than written "+" + std::to_string(n),
/// which GCC 12 at -O3 takes for an overlapping copy and warns about (-Wrestrict).
inline std::string PlusText(int amount) {
    std::string text = "+";
    return text += std::to_string(amount);
}

}  // namespace Zenthar
