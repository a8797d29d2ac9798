#pragma once

#include "platform/scene/component.h"

// Counts, by basic shape, the pieces the child placed and the pieces whose sides were traced to
// the end; wired to the puzzle page's events. Kept on the device only.
class LearningCounter : public platform::ComponentOf<LearningCounter> {
public:
    // Shape types 1 (triangle) to 7 (circle); anything else is not a shape and is not counted.
    void CountPlaced(int shapeType);
    void CountTraced(int shapeType);

    const platform::OperationTable& operations() const override;
};
