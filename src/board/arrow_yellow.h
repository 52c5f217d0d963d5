#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace Zenthar {

/// A row of blinking arrows, shown by the super powers.
class ArrowYellow : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> listMuiTen;
    /// The arrow to copy; its picture's opacity blinks.
    platform::Prefab muiten;

    /// Builds `count` arrows side by side, 0.4 apart around the row's centre, each blinking a
    /// little after the one before it.
    void Init(int count);
};

}  // namespace Zenthar
