/*
 * Fills the level-select grid and slides it in and out. OnAddItem gathers the buttons into
 * arrItemLevel and Start numbers those the list holds by then, so the list must be filled first.
 * Hiding takes two steps: the slide, then the hiding itself together with the parent screen.
 */
#include "menus/popup_select.h"

#include <algorithm>
#include <string>

#include "menus/item_level.h"
#include "menus/panel_select_lv.h"
#include "menus/popup_motion.h"
#include "platform/core/game_object.h"
#include "platform/core/instance.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "progress/game_manager.h"
#include "progress/levels.h"
#include "progress/variable_system.h"

namespace Zenthar {

platform::Ref<PopupSelect> PopupSelect::instance;

void PopupSelect::Awake() {
    platform::RegisterWhenEmpty(instance, this);
}

void PopupSelect::Start() {
    InstantiateLevel();
}

void PopupSelect::InstantiateLevel() {
    // The member count is the loop index, so a later call resumes where the last one stopped.
    // Index 0 becomes level 1; an empty entry is skipped but still uses up its number.
    for (; count < arrItemLevel.size(); ++count)
        if (ItemLevel* item = arrItemLevel[count].get())
            item->Init(static_cast<int32_t>(count) + 1);
}

void PopupSelect::Show() {
    PanelBase::Show();
    if (txtLevel) {
        const int32_t shown = std::min(Game_Manager::GetLevel(), Levels::Count());
        txtLevel->SetText(std::to_string(shown) + "/" + std::to_string(VariableSystem::LevelMax()));
    }
    PopupMotion::SlideTo(transform(), kShownY);
}

void PopupSelect::Hide() {
    PopupMotion::SlideTo(transform(), PopupMotion::kHiddenY);
    // Waits out the slide, which hiding at once would cut short.
    Invoke("Hide_1", PopupMotion::kSlideSeconds, [this] {
        PanelBase::Hide();
        if (auto* select = gameObject().GetComponentInParent<PanelSelectLV>()) select->Hide();
    });
}

void PopupSelect::OnAddItem() {
    arrItemLevel.clear();
    platform::GameObject* pages = objCharAddItem.get();
    if (!pages) return;
    for (platform::Transform* page : pages->transform().children()) {
        // GetChild(0) below needs a child to return.
        if (page->childCount() == 0) continue;
        for (platform::Transform* button : page->GetChild(0)->children())
            if (auto* item = button->gameObject().GetComponent<ItemLevel>())
                arrItemLevel.push_back(item);
    }
}

}  // namespace Zenthar
