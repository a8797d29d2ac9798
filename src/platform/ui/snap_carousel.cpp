/*
 * Slides a row of pages with the finger and settles it on a whole page at release. Page i sits i
 * spacings along the row, so the row itself stands at minus i spacings to show it. A drag writes
 * the row position directly; its end picks a target and hands it to goToPage, which records a snap
 * that update then plays step by step. The current page changes when a snap begins, not when it
 * lands.
 */
#include "platform/ui/snap_carousel.h"

#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kFlickMemory = 0.1;

} // namespace

int SnapCarousel::pageCount() const {
    return content ? content->childCount() : 0;
}

float SnapCarousel::spacing() const {
    return pageWidth > 0 ? pageWidth : node().size().x;
}

float SnapCarousel::rowPositionOf(int page) const {
    return -spacing() * static_cast<float>(page);
}

void SnapCarousel::start() {
    layout();
    // The upper bound stays at 0 for an empty row, as std::clamp needs it no lower than the lower
    // bound. The page is assigned directly, so starting raises no onPageChanged.
    currentPage_ = std::clamp(startingPage, 0, std::max(0, pageCount() - 1));
    setRowX(rowPositionOf(currentPage_));
}

void SnapCarousel::layout() {
    if (!content || !layoutPages) {
        return;
    }
    for (int i = 0; i < content->childCount(); ++i) {
        Node& page = content->child(i);
        page.anchoredPosition.x = spacing() * static_cast<float>(i);
    }
}

void SnapCarousel::setRowX(float x) {
    if (content) {
        content->anchoredPosition.x = x;
    }
}

void SnapCarousel::setCurrentPage(int page) {
    if (page != currentPage_) {
        currentPage_ = page;
        onPageChanged.invoke(page);
    }
}

void SnapCarousel::goToPage(int page) {
    if (!content || pageCount() == 0) {
        return;
    }
    page = std::clamp(page, 0, pageCount() - 1);
    snapping_ = true;
    snapFrom_ = content->anchoredPosition.x;
    snapTo_ = rowPositionOf(page);
    snapElapsed_ = 0;
    // Comes last, once the snap is fully recorded, so a listener that calls goToPage itself starts
    // a new snap that nothing here overwrites.
    setCurrentPage(page);
}

float SnapCarousel::pointerX(const PointerEventData& event) const {
    // When the point can't be converted, the last known x stands in, so the row holds still
    // instead of jumping.
    return screenPointToLocalPoint(node(), event.position).value_or(Vec2{lastPointerX_, 0}).x;
}

void SnapCarousel::onBeginDrag(PointerEventData& event) {
    if (!content) {
        return;
    }
    dragging_ = true;
    snapping_ = false;
    dragStartRowX_ = content->anchoredPosition.x;
    dragStartPointerX_ = lastPointerX_ = pointerX(event);
    lastDragTime_ = Time::unscaledTime();
    velocity_ = 0;
}

void SnapCarousel::onDrag(PointerEventData& event) {
    if (!dragging_ || !content) {
        return;
    }
    const float x = pointerX(event);
    const double now = Time::unscaledTime();
    // Two events at the same time would divide by zero; the earlier velocity is kept instead.
    if (now > lastDragTime_) {
        velocity_ = static_cast<float>((x - lastPointerX_) / (now - lastDragTime_));
    }
    lastPointerX_ = x;
    lastDragTime_ = now;
    float row = dragStartRowX_ + (x - dragStartPointerX_);
    // Past the first or last page the row follows at half the finger's speed.
    const float first = rowPositionOf(0);
    const float last = rowPositionOf(std::max(0, pageCount() - 1));
    if (row > first) {
        row = first + (row - first) * 0.5f;
    } else if (row < last) {
        row = last + (row - last) * 0.5f;
    }
    setRowX(row);
}

void SnapCarousel::onEndDrag(PointerEventData& event) {
    if (!dragging_ || !content) {
        return;
    }
    dragging_ = false;
    if (event.cancelled) {
        // Hidden under the finger (the back key): the swipe turns no page.
        goToPage(currentPage_);
        return;
    }
    // A finger that rested before lifting has no flick left.
    if (Time::unscaledTime() - lastDragTime_ > kFlickMemory) {
        velocity_ = 0;
    }
    const float travelled = content->anchoredPosition.x - dragStartRowX_;
    const float page = spacing();
    int target = page > 0 ? static_cast<int>(std::lround(-content->anchoredPosition.x / page))
                          : currentPage_;
    const bool pastThreshold = std::abs(travelled) >= swipeThreshold * page;
    const bool flicked = std::abs(velocity_) >= flickSpeed;
    // With pages 300 wide, page 0 and the row released at -70, rounding gives page 0, but 70
    // passes the threshold of 60, so the target becomes 1. A drag beyond half a page has already
    // changed the target and gets no extra step. At the ends this may give -1 or pageCount(),
    // which goToPage clamps.
    if (target == currentPage_ && (pastThreshold || flicked)) {
        const float direction = flicked ? velocity_ : travelled;
        target += direction < 0 ? 1 : -1;
    }
    goToPage(target);
}

void SnapCarousel::update() {
    if (!snapping_ || !content) {
        return;
    }
    snapElapsed_ += Time::unscaledDeltaTime();
    const float t = snapDuration > 0 ? std::min(1.0f, snapElapsed_ / snapDuration) : 1.0f;
    // Eases out: fast at first, settling on the page.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    // Halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the distance is covered.
    setRowX(snapFrom_ + (snapTo_ - snapFrom_) * eased);
    if (t >= 1) {
        snapping_ = false;
    }
}

void SnapCarousel::onDisable() {
    // A snap would be left halfway on a hidden carousel: the row comes to rest on its page.
    if (snapping_) {
        snapping_ = false;
        setRowX(rowPositionOf(currentPage_));
    }
}

void SnapCarousel::remapReferences(const CloneMap& map) {
    map.remap(content);
    onPageChanged.remapReferences(map);
}

} // namespace platform
