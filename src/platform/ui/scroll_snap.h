#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "platform/anim/tween.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"

namespace platform {

class RectTransform;

/// A horizontal pager on a viewport rect: the content's children are pages one viewport wide,
/// side by side. The content follows a drag and, released, eases to the nearest page, or to the
/// next one over when the drag was a quick flick.
class ScrollSnap : public Component, public PointerHandler {
public:
    /// Holds the pages; a child of the viewport (this object).
    Ref<RectTransform> content;

    int pageCount() const;
    /// The page shown, or being eased to.
    int CurrentPage() const { return currentPage_; }
    /// Eases the content to `page` (kept within the pages); the listeners hear of a change.
    void GoToPage(int page);
    void NextScreen() { GoToPage(currentPage_ + 1); }
    void PreviousScreen() { GoToPage(currentPage_ - 1); }

    /// Lays the pages side by side, one viewport wide, showing the current page. Start does it;
    /// call it again after adding pages.
    void LayoutPages();

    /// Listeners get the new page, in the order added.
    void AddPageChangeListener(std::function<void(int)> listener) {
        onPageChanged_.AddListener(std::move(listener));
    }

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    int lastPage() const { return std::max(0, pageCount() - 1); }
    float pageWidth() const;
    /// The content's x (its left edge from the viewport's) that shows `page`.
    float PageX(int page) const { return -pageWidth() * page; }
    int NearestPage(float contentX) const;
    /// How far the pointer has moved across since the press, in viewport units.
    float DragDistance(const PointerEvent& event) const;
    /// Where the drag puts the content, kept within the pages.
    float DraggedX(const PointerEvent& event) const;
    float ContentX() const;
    void SetContentX(float x);
    int PageAfterDrag(const PointerEvent& event) const;

    int currentPage_ = 0;
    float pressContentX_ = 0;
    float pressTime_ = 0;
    std::optional<Tween> snap_;
    Event<int> onPageChanged_;
};

}  // namespace platform
