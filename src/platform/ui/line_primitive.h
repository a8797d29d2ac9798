#pragma once

#include "platform/ui/primitive_base.h"

#include <vector>

namespace platform {

// A thick polyline through `Points`, with mitred corners; a loop closes back to its first point.
// The texture runs along the line once.
class LinePrimitive : public ComponentOf<LinePrimitive, PrimitiveBase> {
public:
    // In local units around the pivot, or fractions of the rectangle from its bottom-left corner
    // when `RelativeSize` is on.
    std::vector<Vec2> Points;
    bool RelativeSize = false;
    bool LineLoop = false;
    // Full width of the line in local units.
    float LineThickness = 2;

protected:
    void onPopulateMesh(MeshData& mesh) override;

private:
    std::vector<Vec2> placedPoints() const;
};

} // namespace platform
