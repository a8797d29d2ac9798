#pragma once

#include "platform/core/types.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <vector>

namespace platform {
class Node;
}

// The palette: a row of figure icons that scrolls sideways under the finger. Pulling up over an
// icon reports that figure through `StartDrag`; what follows is the world page's business, which
// answers with `ItemDropped` once the press is over. Item i shows catalogue figure i.
class ShapeListDragger : public platform::ComponentOf<ShapeListDragger>,
                         public platform::PointerDownHandler,
                         public platform::PointerUpHandler,
                         public platform::PointerExitHandler {
public:
    std::vector<platform::Node*> Items;
    platform::Node* Content = nullptr;
    // Upward travel, in screen pixels, that turns a press into a figure drag.
    float dragThreshold = 27;
    platform::IntEvent StartDrag;

    void ItemDropped();
    // The pressed icon's figure has come out of the palette and is carried on: the icon rests,
    // and the press goes on as that figure's drag until `ItemDropped`.
    void ItemTaken();
    // Scrolls the row so that item `idx` comes into view.
    void CenterElement(int idx);

    void onPointerDown(platform::PointerEventData& event) override;
    void onPointerUp(platform::PointerEventData& event) override;
    void onPointerExit(platform::PointerEventData& event) override;
    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

protected:
    void start() override { rect = &node(); }
    void onEnable() override;
    void update() override;

private:
    int itemAt(platform::Vec2 screenPoint) const;
    void gesture(platform::Vec2 pointer);
    void showPressed(int index, bool pressed);
    // The pressed look goes, and no item is the pressed one.
    void endPressedLook();
    void scroll(float dx);
    // How far left the row may go: its right end at the palette's right edge.
    float leftLimit() const;

    platform::Node* rect = nullptr;
    // A press that began on the palette is going on, wherever the finger is by now.
    bool moving = false;
    platform::Vec2 startDragPosition{0, 0};
    platform::Vec2 startLocalPosition{0, 0};
    bool dragging = false;
    int listIndex = -1;
    // The item under the press, or −1: the figure that pulling up brings.
    int startItem = -1;
};
