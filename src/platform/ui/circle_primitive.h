#pragma once

#include "platform/ui/primitive_base.h"

namespace platform {

// A circle inscribed in the node's rectangle: a ring of `Thickness` (or a filled disc), of which
// the fraction `Arc` of a full turn is drawn, clockwise from the top.
class CirclePrimitive : public ComponentOf<CirclePrimitive, PrimitiveBase> {
public:
    // Drawn fraction of the full turn, 0 to 1.
    float Arc = 1;
    // Width of the ring in local units, measured inwards from the rim.
    float Thickness = 5;
    bool Fill = false;
    // Segments of the full turn.
    int ArcSteps = 100;

protected:
    void onPopulateMesh(MeshData& mesh) override;
};

} // namespace platform
