/*
 * Moves a strip of pages sideways under a drag and eases it to a page on release. Content x is 0
 * at the first page and falls by one page width per page, so with three pages of 400 it runs from
 * 0 to -800. A press stops any running ease and records the content's place and the time; drags
 * and the release are measured from those two values. The release picks a page and hands it to
 * GoToPage, which clamps it, starts the ease and tells the listeners.
 */
#include "platform/ui/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

constexpr float kSnapSeconds = 0.25f;
/// A release this soon after the press, this far across (of a page), turns the page.
constexpr float kFlickSeconds = 0.25f;
constexpr float kFlickFraction = 0.15f;

/// Spans its parent's height from its left edge, `width` wide, its left edge `x` from the
/// parent's.
void PlaceColumn(RectTransform& rect, float x, float width) {
    // Both x anchors sit on the left edge, so the width is all sizeDelta; the y anchors span the
    // parent, so a sizeDelta of 0 gives its full height.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    rect.SetSizeDelta({width, 0});
    rect.SetAnchoredPosition({x, 0});
}

}  // namespace

int ScrollSnap::pageCount() const {
    const RectTransform* pages = content.get();
    return pages ? pages->transform().childCount() : 0;
}

void ScrollSnap::GoToPage(int page) {
    if (!content) return;
    page = std::clamp(page, 0, lastPage());
    // Two tweens would both write the content's x, so the old one ends before the new one starts
    // from wherever the content is.
    if (snap_) snap_->Kill();
    snap_ = Tween::Value(
                *this, [this] { return ContentX(); }, PageX(page), kSnapSeconds,
                [this](float x) { SetContentX(x); })
                .SetEase(Ease::OutQuad);
    // The ease above still runs for the same page, bringing a short drag back without an event. On
    // a change, listeners hear as the ease begins, not when it ends.
    if (page == currentPage_) return;
    currentPage_ = page;
    onPageChanged_.Invoke(currentPage_);
}

void ScrollSnap::LayoutPages() {
    RectTransform* pages = content.get();
    if (!pages) return;
    const float width = pageWidth();
    int index = 0;
    for (Transform* page : pages->transform().children())
        if (auto* rect = page->gameObject().GetComponent<RectTransform>())
            PlaceColumn(*rect, width * index++, width);
    PlaceColumn(*pages, PageX(currentPage_), width * pageCount());
}

void ScrollSnap::Start() {
    LayoutPages();
}

void ScrollSnap::OnPointerDown(const PointerEvent&) {
    // A running ease would pull the content away from the finger. The place recorded next may
    // therefore lie between two pages.
    if (snap_) snap_->Kill();
    pressContentX_ = ContentX();
    pressTime_ = Time::unscaledTime();
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
    SetContentX(DraggedX(event));
}

void ScrollSnap::OnPointerUp(const PointerEvent& event) {
    GoToPage(PageAfterDrag(event));
}

float ScrollSnap::pageWidth() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    return viewport ? viewport->rectSize().x : 0;
}

float ScrollSnap::DragDistance(const PointerEvent& event) const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    const float pixels = viewport ? viewport->ScreenArea().size.x : 0;
    if (pixels <= 0) return 0;
    // Pixels become viewport units: on a viewport 400 units wide shown 800 pixels wide, a drag of
    // 200 pixels moves the content 100.
    return (event.position.x - event.pressPosition.x) * pageWidth() / pixels;
}

float ScrollSnap::DraggedX(const PointerEvent& event) const {
    // Measured from the press rather than summed from deltas, so a pointer that overshoots the end
    // and comes back meets the content at the same place.
    return std::clamp(pressContentX_ + DragDistance(event), PageX(lastPage()), 0.0f);
}

float ScrollSnap::ContentX() const {
    const RectTransform* pages = content.get();
    return pages ? pages->anchoredPosition().x : 0;
}

void ScrollSnap::SetContentX(float x) {
    if (RectTransform* pages = content.get())
        pages->SetAnchoredPosition({x, pages->anchoredPosition().y});
}

int ScrollSnap::PageAfterDrag(const PointerEvent& event) const {
    const float width = pageWidth();
    // NearestPage divides by the width.
    if (width <= 0) return currentPage_;
    const float distance = DragDistance(event);
    const bool quick = Time::unscaledTime() - pressTime_ <= kFlickSeconds;
    // Dragging left (a negative distance) brings the next page in.
    if (quick && std::abs(distance) >= width * kFlickFraction)
        return NearestPage(pressContentX_) + (distance < 0 ? 1 : -1);
    return NearestPage(DraggedX(event));
}

int ScrollSnap::NearestPage(float contentX) const {
    return static_cast<int>(std::lround(-contentX / pageWidth()));
}

}  // namespace platform
