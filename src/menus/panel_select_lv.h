#pragma once
#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class Button;
class ScrollSnap;
}  // namespace platform

namespace Zenthar {

class PanelHomeUI;
class PopupSelect;

/// The level-select screen: pages of level buttons, twelve to a page, that open on the page of
/// the unlocked level; the next and back buttons and a swipe across the grid turn the pages.
class PanelSelectLV : public PanelBase {
public:
    static constexpr int kLevelsPerPage = 12;

    /// The first one created (a removed one counts as absent).
    static platform::Ref<PanelSelectLV> instance;

    platform::Ref<PanelHomeUI> panelHomeUI;
    platform::Ref<PopupSelect> popupSelectLV;
    /// The pager of the grid.
    platform::Ref<platform::ScrollSnap> scrollSnap;
    platform::Ref<platform::Button> btnNext;
    platform::Ref<platform::Button> btnBack;
    /// The notice a level past the catalogue shows.
    platform::Ref<PanelBase> panelCommingSoon;

    void Awake() override;
    /// Turns to the unlocked level's page, and keeps the page buttons to the pages there are.
    void Start() override;
    /// Moves the grid to the page of the unlocked level.
    void PageSelectLevelCurrent();
    /// On the unlocked level's page, with the popup sliding in.
    void Show() override;
    /// Back on the unlocked level's page for the next opening.
    void Hide() override;
    /// The home screen again; the popup slides away and hides this panel after it.
    void OnClick_BackHome();
    /// The page after or before the one shown.
    void OnClick_Next();
    void OnClick_Back();

private:
    /// Each page button works only while there is a page its way.
    void ShowPageButtons(int page);

    bool listening_ = false;
};

}  // namespace Zenthar
