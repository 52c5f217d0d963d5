#include "presentation/panel_base.h"

namespace Zenthar {

void PanelBase::Show() {
    isShow = true;
    gameObject().SetActive(true);
}

void PanelBase::Hide() {
    isShow = false;
    gameObject().SetActive(false);
}

}  // namespace Zenthar
