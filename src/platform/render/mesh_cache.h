#pragma once

#include "platform/core/types.h"
#include "platform/graphics/mesh.h"

#include <cstdint>
#include <unordered_map>

namespace platform {

class Graphic;

// The local meshes of the graphics being drawn. Primitives (lines, circles, outlines) and filled
// vector shapes keep their mesh, and its soft edge, until they are marked dirty or their
// rectangle or colour changes, as their users expect; every other graphic is rebuilt each frame,
// since their fields (sprite, colour, size) change without a mark.
class MeshCache {
public:
    // The graphic's mesh, its outline feathered over `fringe` of its own units when above 0.
    const MeshData& meshOf(Graphic& graphic, float fringe = 0);
    // Which making of a kept mesh meshOf returned last: a mesh of the same revision is the same
    // as before, and revisions are never reused; 0 for a mesh made afresh for every frame.
    std::uint64_t lastRevision() const { return lastRevision_; }
    // Ends a frame: forgets the meshes of graphics that were not drawn in it.
    void endFrame();
    void clear() { entries_.clear(); }

private:
    struct Entry {
        MeshData mesh;
        MeshData feathered;
        // The fringe of `feathered`; 0 while it is not made.
        float fringe = 0;
        std::uint64_t revision = 0;
        std::uint64_t featheredRevision = 0;
        Rect rect;
        Color color;
        bool seen = false;
    };

    std::unordered_map<const Graphic*, Entry> entries_;
    MeshData scratch_;
    MeshData featheredScratch_;
    std::uint64_t revisions_ = 0;
    std::uint64_t lastRevision_ = 0;
};

} // namespace platform
