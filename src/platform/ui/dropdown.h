#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"

namespace platform {

class GameObject;
class Text;

/// A choice among texts: a tap opens the list of options below it, over the rest of its canvas;
/// a tap on an option chooses it and closes the list. The list's rows take the dropdown's own
/// picture and the caption's text style.
class Dropdown : public Component, public PointerHandler {
public:
    /// The texts to choose from, in list order.
    std::vector<std::string> options;
    /// Shows the chosen option.
    Ref<Text> captionText;
    /// Taps open the list (under interactable canvas groups only).
    bool interactable = true;

    /// The index of the chosen option.
    int value() const { return value_; }
    /// Chooses an option (kept within the list); the listeners hear of a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Shows the chosen option's text again, after `options` changed.
    void RefreshShownValue();

    /// Opens and closes the list.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    /// Listeners get the new index, in the order added.
    void AddListener(std::function<void(int)> listener) {
        onValueChanged_.AddListener(std::move(listener));
    }

    /// Interactable itself and under interactable canvas groups.
    bool IsInteractable() const;

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void AddRow(GameObject& list, int index, float rowHeight);
    void AddLabel(GameObject& row, const std::string& text) const;

    int value_ = 0;
    Ref<GameObject> list_;  ///< the open list, a child of the canvas
    Event<int> onValueChanged_;
};

}  // namespace platform
