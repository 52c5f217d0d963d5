#pragma once
#include "flow/panel_base.h"

namespace Zenthar {

/// The no-internet dialog.
class PanelNoNetWork : public PanelBase {};

}  // namespace Zenthar
