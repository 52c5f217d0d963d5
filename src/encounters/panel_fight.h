#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace Zenthar {

/// The fight panel of the ally encounters. Declared for the hero's tap rules, which ignore taps
/// while one exists; no board places it yet.
class PanelFight : public PanelBase {
public:
    static platform::Ref<PanelFight> instance;
};

}  // namespace Zenthar
