/*
 * Keeps a chosen index within the options, shows its text in the caption and builds the list of
 * rows on demand. A tap toggles the list; each row's button carries its own index back to SetValue
 * and then hides the list. An open list is known by list_, which Show sets and Hide clears.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

void Dropdown::SetValue(int index) {
    const int previous = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the last one chosen, SetValue(9) gives 2
    // again and the listeners hear nothing.
    if (value_ == previous) return;
    onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The inner max keeps the upper bound at 0 when there are no options, since clamp needs a
    // range that is not reversed.
    value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    // The index can lie past the end when there are no options or the list has shrunk since it was
    // set; the caption is then blank and value_ stays as it was.
    caption->SetText(value_ < static_cast<int>(options.size()) ? options[value_] : "");
}

void Dropdown::Show() {
    const RectTransform* rect = GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (IsExpanded() || !canvas) return;
    // Under the canvas itself and last, the list is drawn over (and takes taps before) everything
    // else on it. The canvas stands at the origin, so canvas units place it directly.
    GameObject* list = GameObject::Create("Dropdown List", &canvas->transform());
    const RectTransform::Area area = rect->CanvasArea();
    auto* listRect = list->AddComponent<RectTransform>();
    listRect->pivot = {0, 1};
    const int count = static_cast<int>(options.size());
    listRect->SetSizeDelta({area.size.x, area.size.y * count});
    // The list's top-left corner goes to the dropdown's bottom-left one: a dropdown of 300 by 80
    // with three options gets a list of 300 by 240 right below it.
    listRect->SetAnchoredPosition(area.min);
    // Rows are made once per opening, so options added later get none until the list is opened
    // again.
    for (int index = 0; index < count; ++index) AddRow(*list, index, area.size.y);
    list_ = list;
}

void Dropdown::Hide() {
    Destroy(list_.get());
    list_ = nullptr;
}

bool Dropdown::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Dropdown::Start() {
    RefreshShownValue();
}

// The list lives outside the dropdown's branch: it must not outlast it.
void Dropdown::OnDisable() {
    Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::AddRow(GameObject& list, int index, float rowHeight) {
    GameObject* row = GameObject::Create(options[index], &list.transform());
    auto* rowRect = row->AddComponent<RectTransform>();
    rowRect->anchorMin = {0, 1};
    rowRect->anchorMax = {1, 1};
    rowRect->pivot = {0.5f, 1};
    rowRect->SetSizeDelta({0, rowHeight});
    // Measured down from the list's top edge with y up: rows 80 high sit at 0, -80 and -160. The
    // width delta of 0 between side anchors gives them the list's full width.
    rowRect->SetAnchoredPosition({0, -rowHeight * index});
    auto* background = row->AddComponent<Image>();
    if (const Image* look = GetComponent<Image>()) {
        background->sprite = look->sprite;
        background->SetColor(look->color());
    }
    // The row is not in the dropdown's branch, so it holds a Ref and checks it before use.
    // Listeners run while the list is still open, because SetValue comes before Hide.
    row->AddComponent<Button>()->AddListener([dropdown = Ref<Dropdown>(this), index] {
        if (!dropdown) return;
        dropdown->SetValue(index);
        dropdown->Hide();
    });
    AddLabel(*row, options[index]);
}

void Dropdown::AddLabel(GameObject& row, const std::string& text) const {
    GameObject* object = GameObject::Create("Label", &row.transform());
    object->AddComponent<RectTransform>()->Stretch();
    auto* label = object->AddComponent<Text>();
    label->raycastTarget = false;
    label->SetText(text);
    if (const Text* style = captionText.get()) {
        label->SetColor(style->color());
        label->fontSize = style->fontSize;
        label->bold = style->bold;
        label->alignment = style->alignment;
    }
}

}  // namespace platform
