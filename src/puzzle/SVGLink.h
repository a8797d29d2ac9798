#pragma once

#include "platform/scene/component.h"

class SVG;
class SVGX;

// Sits on the puzzle page and carries the selected piece from the tray to the board; the two
// never refer to each other directly.
class SVGLink : public platform::ComponentOf<SVGLink> {
public:
    SVG* tangram = nullptr;
    SVGX* pieces = nullptr;

    // The tray piece last selected; the board's selected slot may be a look-alike's.
    int overDragIndex() const { return _overDragIndex; }
    // Selects the piece on the board, and hides the tutorial's hand at the step that asks for it.
    void setOverDragIndex(int value);

    // What the tray may ask of the board: whether piece `index` can be taken (a slot of its
    // look-alikes, its own or another, has a basic shape and is still free), and whether it has
    // been placed.
    bool canTake(int index) const;
    bool isPlaced(int index) const;

    void CancelSVGXDrag();
    void CancelSVGXClick();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

private:
    int _overDragIndex = -1;
};
