#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

class Node;

// A horizontally paged carousel. Its `content` row holds one child per page; a drag moves the
// row with the finger, and on release the row snaps to a whole page: the next or previous one
// when the drag travelled past `swipeThreshold` of a page (or ended in a quick flick), else the
// nearest. `onPageChanged` is raised with the new page index whenever the current page changes.
// The carousel's node needs a pointer-target graphic so that drags between pages reach it.
class SnapCarousel : public ComponentOf<SnapCarousel>,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    Node* content = nullptr;
    // The distance between pages in the carousel's local units; 0 takes the carousel's width.
    float pageWidth = 0;
    // Places page i at i page widths along the row.
    bool layoutPages = true;
    int startingPage = 0;
    // Seconds a snap takes.
    float snapDuration = 0.25f;
    // The fraction of a page a drag must travel to turn it.
    float swipeThreshold = 0.2f;
    // Local units per second at release that turn the page whatever the distance.
    float flickSpeed = 800;

    IntEvent onPageChanged;

    int pageCount() const;
    int currentPage() const { return currentPage_; }
    // Snaps to a page (clamped to the pages there are).
    void goToPage(int page);
    void nextPage() { goToPage(currentPage_ + 1); }
    void previousPage() { goToPage(currentPage_ - 1); }
    bool isSnapping() const { return snapping_; }

    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    float spacing() const;
    float rowPositionOf(int page) const;
    float pointerX(const PointerEventData& event) const;
    void layout();
    void setRowX(float x);
    void setCurrentPage(int page);

    int currentPage_ = 0;
    bool dragging_ = false;
    float dragStartRowX_ = 0;
    float dragStartPointerX_ = 0;
    float lastPointerX_ = 0;
    double lastDragTime_ = 0;
    float velocity_ = 0;
    bool snapping_ = false;
    float snapFrom_ = 0;
    float snapTo_ = 0;
    float snapElapsed_ = 0;
};

} // namespace platform
