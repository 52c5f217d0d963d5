#pragma once
#include <string>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/ref.h"
#include "platform/render/text_mesh.h"

namespace Zenthar::Script::Core {

/// The power change that floats up over a character and vanishes.
class EffectPower : public platform::Component {
public:
    /// The label: a world text child of the character, hidden between showings.
    platform::Ref<platform::TextMesh> txtPower;
    /// The label's local position when the latest rise began.
    platform::Vector3 posPowerPlus;

    /// Shows `text` in `color` and floats it 2 units up from where the label stands, then hides
    /// it back there. A call during a rise starts a second rise from the raised position.
    void ShowPowerPlus(std::string text, platform::Color color);

private:
    /// Raises the label in small steps until it is 2 units above `start`, then puts it back
    /// at `start` and hides it.
    platform::Coroutine TranformObjectShowPowerPlus(platform::Vector3 start);
};

}  // namespace Zenthar::Script::Core
