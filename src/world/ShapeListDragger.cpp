#include "world/ShapeListDragger.h"

#include "world/ListItem.h"

#include "platform/backend/input_queue.h"
#include "platform/core/log.h"
#include "platform/input/event_delivery.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/operations.h"
#include "platform/scene/screen_point.h"
#include "platform/scene/services.h"

#include <cmath>

using platform::Vec2;

// Setting the items up again on each enable lets a figure unlocked in the meantime show its own
// picture.
void ShapeListDragger::onEnable() {
    for (platform::Node* item : Items) {
        if (auto* listItem = item ? item->getComponent<ListItem>() : nullptr) {
            listItem->Setup();
        }
    }
}

// The first match wins where items overlap. The -1 for no item is ignored by showPressed().
int ShapeListDragger::itemAt(Vec2 screenPoint) const {
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        if (Items[i] && platform::rectangleContainsScreenPoint(*Items[i], screenPoint)) {
            return i;
        }
    }
    return -1;
}

void ShapeListDragger::showPressed(int index, bool pressed) {
    if (index < 0 || index >= static_cast<int>(Items.size()) || !Items[index]) {
        return;
    }
    if (auto* listItem = Items[index]->getComponent<ListItem>()) {
        pressed ? listItem->Pressed() : listItem->Unpressed();
    }
}

void ShapeListDragger::onPointerDown(platform::PointerEventData& event) {
    moving = true;
    startDragPosition = event.position;
    startLocalPosition = Content ? Vec2(Content->localPosition()) : Vec2{0, 0};
    listIndex = startItem = itemAt(event.position);
    showPressed(listIndex, true);
}

void ShapeListDragger::onPointerUp(platform::PointerEventData& event) {
    // The world page above decides what the end of the press means.
    if (node().parent()) {
        platform::handOnToAncestors(*node().parent(), &platform::PointerUpHandler::onPointerUp,
                                    event);
    }
    moving = false;
    if (event.cancelled) {
        // Hidden under the finger (the back key): no item may stay shown pressed.
        ItemDropped();
    } else if (!dragging) {
        endPressedLook();
    }
}

void ShapeListDragger::onPointerExit(platform::PointerEventData& event) {
    if (event.cancelled) {
        moving = false;
    } else if (moving) {
        // A quick flick is past the palette's edge in the frame it passes the threshold, and a
        // finger let go in that same frame is gone before the next update: where it left the
        // palette counts.
        gesture(event.position);
    }
    // The press goes on off the palette, up to its release: a slow pull begun near the top
    // edge leaves the palette long before it has travelled far enough.
    if (!dragging) {
        endPressedLook();
    }
}

void ShapeListDragger::ItemDropped() {
    dragging = false;
    endPressedLook();
}

void ShapeListDragger::ItemTaken() {
    endPressedLook();
}

void ShapeListDragger::endPressedLook() {
    if (listIndex >= 0) {
        showPressed(listIndex, false);
        listIndex = -1;
    }
}

void ShapeListDragger::update() {
    if (moving) {
        gesture(platform::services::input().pointerPosition());
    }
}

void ShapeListDragger::gesture(Vec2 pointer) {
    if (dragging) {
        return;
    }
    const float dy = pointer.y - startDragPosition.y;
    if (dy >= dragThreshold) {
        // Pulled up: the figure is the one pressed, wherever the finger is by now; a press
        // between two icons takes the one the finger has reached.
        const int item = startItem >= 0 ? startItem : itemAt(pointer);
        if (item >= 0) {
            platform::Log::info("Drag item");
            dragging = true;
            StartDrag.invoke(item);
        }
        return;
    }
    const float dx = pointer.x - startDragPosition.x;
    if (dx == 0 || std::abs(dx) < std::abs(dy)) {
        return;
    }
    endPressedLook();
    scroll(dx);
}

float ShapeListDragger::leftLimit() const {
    const float paletteWidth = rect ? rect->size().x : node().size().x;
    // A palette 800 wide with content 2000 wide gives -1200.
    return paletteWidth - (Content ? Content->size().x : 0);
}

void ShapeListDragger::scroll(float dx) {
    if (!Content) {
        return;
    }
    // The offset counts from where the row stood at the press, so frames do not add up. The left
    // limit is applied last and wins over 0 when the content is narrower than the palette.
    const float x = std::max(std::min(startLocalPosition.x + dx, 0.0f), leftLimit());
    Content->setLocalPosition({x, startLocalPosition.y, 0});
}

void ShapeListDragger::CenterElement(int idx) {
    if (idx < 0 || idx >= static_cast<int>(Items.size()) || !Items[idx] || !Content) {
        return;
    }
    const platform::Node& item = *Items[idx];
    // An item 100 wide at x 350 asks for 100 - 350 = -250, which leaves one item's width before
    // it; the result is bounded as in scroll().
    const float a = std::max(std::min(item.size().x - item.localPosition().x, 0.0f), leftLimit());
    Content->setLocalPosition({a, 0, 0});
}

const platform::OperationTable& ShapeListDragger::operations() const {
    static const auto table = platform::OperationTable::of<ShapeListDragger>(
        {{"ItemDropped", &ShapeListDragger::ItemDropped},
         {"CenterElement", &ShapeListDragger::CenterElement}});
    return table;
}

void ShapeListDragger::remapReferences(const platform::CloneMap& map) {
    map.remap(Content);
    map.remap(rect);
    for (auto*& item : Items) {
        map.remap(item);
    }
    StartDrag.remapReferences(map);
}
