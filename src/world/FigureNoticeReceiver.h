#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

// Sits on the world container and takes the press and drag notices that figures hand on when a
// gesture is not theirs (a quick swipe across a figure, a press that never became a pick-up).
// Such a gesture means nothing in the world, so it ends here. It must not sit above the palette,
// which keeps its press only while no drag handler above it claims the drag.
class FigureNoticeReceiver : public platform::ComponentOf<FigureNoticeReceiver>,
                             public platform::InitializePotentialDragHandler,
                             public platform::BeginDragHandler,
                             public platform::DragHandler,
                             public platform::EndDragHandler {
public:
    void onInitializePotentialDrag(platform::PointerEventData& event) override {
        event.used = true;
    }
    void onBeginDrag(platform::PointerEventData& event) override { event.used = true; }
    void onDrag(platform::PointerEventData& event) override { event.used = true; }
    void onEndDrag(platform::PointerEventData& event) override { event.used = true; }
};
