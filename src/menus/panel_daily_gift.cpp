/*
 * Opens the daily-gift screen with its popup and coin counter, and on the way back shows home
 * before the popup has left.
 */
#include "menus/panel_daily_gift.h"

#include "economy/save_coin.h"
#include "menus/panel_home_ui.h"
#include "menus/popup_daily_gift.h"
#include "menus/popup_motion.h"

namespace Zenthar {

void PanelDailyGift::Show() {
    PanelBase::Show();
    if (PopupDailyGift* popup = popupDailygift.get()) popup->Show();
    if (SaveCoin* coin = Coin.get()) coin->InitCoin(0);
}

void PanelDailyGift::OnClick_BackHomeUI() {
    if (PanelHomeUI* home = panelHomeUI.get()) home->Show();
    if (PopupDailyGift* popup = popupDailygift.get()) popup->Hide();
    // The delay matches the popup's slide; hiding sooner would cut the motion short.
    Invoke("Hide", PopupMotion::kSlideSeconds, [this] { Hide(); });
}

}  // namespace Zenthar
