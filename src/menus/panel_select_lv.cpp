/*
 * Returns the pager to the current level's page whenever the screen starts, opens or hides, and
 * keeps the next and back buttons matched to the page. Page turns reach the buttons through a
 * listener on the pager.
 */
#include "menus/panel_select_lv.h"

#include "menus/panel_home_ui.h"
#include "menus/popup_select.h"
#include "platform/core/instance.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_snap.h"
#include "progress/game_manager.h"

namespace Zenthar {

platform::Ref<PanelSelectLV> PanelSelectLV::instance;

void PanelSelectLV::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PanelSelectLV::Start() {
    PageSelectLevelCurrent();
}

void PanelSelectLV::PageSelectLevelCurrent() {
    platform::ScrollSnap* pager = scrollSnap.get();
    if (!pager) return;
    // Start(), Show() and Hide() all come through here, so the flag keeps the listener from being
    // added again.
    if (!listening_) {
        pager->AddPageChangeListener([this](int page) { ShowPageButtons(page); });
        listening_ = true;
    }
    // Levels count from 1 and pages from 0: level 12 gives 11 / 12 = 0, level 13 gives 12 / 12 =
    // 1.
    const int page = (Game_Manager::GetLevel() - 1) / kLevelsPerPage;
    if (pager->CurrentPage() != page) pager->GoToPage(page);
    // Runs even when the page did not change, so the buttons are right on the first call too.
    ShowPageButtons(pager->CurrentPage());
}

void PanelSelectLV::ShowPageButtons(int page) {
    const platform::ScrollSnap* pager = scrollSnap.get();
    if (!pager) return;
    if (btnBack) btnBack->SetInteractable(page > 0);
    if (btnNext) btnNext->SetInteractable(page < pager->pageCount() - 1);
}

void PanelSelectLV::Show() {
    PageSelectLevelCurrent();
    PanelBase::Show();
    if (popupSelectLV) popupSelectLV->Show();
}

void PanelSelectLV::Hide() {
    PageSelectLevelCurrent();
    PanelBase::Hide();
}

void PanelSelectLV::OnClick_BackHome() {
    if (panelHomeUI) panelHomeUI->Show();
    if (popupSelectLV) popupSelectLV->Hide();
}

void PanelSelectLV::OnClick_Next() {
    if (platform::ScrollSnap* pager = scrollSnap.get()) pager->NextScreen();
}

void PanelSelectLV::OnClick_Back() {
    if (platform::ScrollSnap* pager = scrollSnap.get()) pager->PreviousScreen();
}

}  // namespace Zenthar
