#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/ref.h"
#include "presentation/panel_base.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Zenthar {

class ItemLevel;

/// The level-select popup: the grid of level buttons, page after page, and "unlocked / last".
class PopupSelect : public PanelBase {
public:
    /// How many level buttons the grid holds.
    static constexpr size_t kLevelButtons = 180;
    /// Where the popup rests when shown, and where it waits when hidden (canvas units).
    static constexpr float kShownY = -30;

    /// The first one created (a removed one counts as absent).
    static platform::Ref<PopupSelect> instance;

    /// The level buttons, level 1 first.
    std::vector<platform::Ref<ItemLevel>> arrItemLevel;
    /// The unlocked level (at most the last) over the catalogue's count.
    platform::Ref<platform::Text> txtLevel;
    /// Holds the pages; each page's first child holds its level buttons.
    platform::Ref<platform::GameObject> objCharAddItem;
    /// How many level buttons are numbered and drawn already.
    size_t count = 0;

    void Awake() override;
    /// Numbers and draws the level buttons.
    void Start() override;
    /// Numbers and draws the buttons not done yet: a second call does nothing more.
    void InstantiateLevel();
    /// Slides in with the unlocked level shown.
    void Show() override;
    /// Slides out, then hides the level-select screen it belongs to.
    void Hide() override;
    /// Collects the level buttons from the pages, in order across pages.
    void OnAddItem();
};

}  // namespace Zenthar
