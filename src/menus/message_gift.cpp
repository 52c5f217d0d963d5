/*
 * Hides the notice, then shows the gift popup if one is set.
 */
#include "menus/message_gift.h"

#include "menus/popup_daily_gift.h"

namespace Zenthar {

void MessageGift::OnClick_BackDailyGift() {
    Hide();
    if (PopupDailyGift* popup = panelDailyGift.get()) popup->Show();
}

}  // namespace Zenthar
