/*
 * Opens the achievements screen with its popup and coin counter, and on the way back shows home at
 * once while the popup leaves.
 */
#include "menus/panel_achievement.h"

#include "economy/save_coin.h"
#include "menus/panel_home_ui.h"
#include "menus/popup_achievement.h"

namespace Zenthar {

void PanelAchievement::Show() {
    PanelBase::Show();
    if (PopupAchievement* popup = popupAchievement.get()) popup->Show();
    if (SaveCoin* coin = Coin.get()) coin->InitCoin(0);
}

void PanelAchievement::OnClick_BackHomeUI() {
    if (PanelHomeUI* home = panelHomeUI.get()) home->Show();
    if (PopupAchievement* popup = popupAchievement.get()) popup->Hide();
    // Hiding at once would cut off the popup's slide.
    Invoke("Hide", kHideDelay, [this] { Hide(); });
}

}  // namespace Zenthar
