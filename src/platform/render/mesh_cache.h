#pragma once

#include "platform/core/types.h"
#include "platform/graphics/mesh.h"

#include <unordered_map>

namespace platform {

class Graphic;

// The local meshes of the graphics being drawn. Primitives (lines, circles, outlines) keep their
// mesh until they are marked dirty or their rectangle or colour changes, as their users expect;
// every other graphic is rebuilt each frame, since their fields (sprite, colour, size) change
// without a mark.
class MeshCache {
public:
    const MeshData& meshOf(Graphic& graphic);
    // Ends a frame: forgets the meshes of graphics that were not drawn in it.
    void endFrame();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        MeshData mesh;
        Rect rect;
        Color color;
        bool seen = false;
    };

    std::unordered_map<const Graphic*, Entry> entries_;
    MeshData scratch_;
};

} // namespace platform
