/*
 * Shows or hides a wheel and runs a coroutine that lights its lamps in turn.
 */
#include "menus/lucky_spin.h"

#include "menus/action_spin.h"
#include "menus/panel_home_ui.h"
#include "platform/core/game_object.h"

namespace Zenthar {

void LuckySpin::Show() {
    isShow = true;
    gameObject().SetActive(true);
    ColorItem();
}

void LuckySpin::Hide() {
    isShow = false;
    gameObject().SetActive(false);
}

void LuckySpin::ColorItem() {
    // The earlier chase is stopped first, or two loops would both advance i and lamps would be
    // skipped.
    StopCoroutine(chase_);
    chase_ = StartCoroutine(Chase());
}

void LuckySpin::OnClick_BackHomeUI() {
    Hide();
    if (PanelHomeUI* home = homeUI.get()) home->Show();
}

platform::Coroutine LuckySpin::Chase() {
    const int lamps = static_cast<int>(actionSpin.size());
    // With no lamps the loop never starts, so the remainders below never divide by zero.
    while (lamps > 0) {
        i %= lamps;
        for (int k = 0; k < lamps; ++k)
            if (ActionSpin* lamp = actionSpin[k].get()) lamp->SetLit(k == i);
        i = (i + 1) % lamps;
        co_await platform::WaitForSeconds(kLampSeconds);
    }
}

}  // namespace Zenthar
