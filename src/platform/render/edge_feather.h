#pragma once

#include "platform/graphics/mesh.h"

namespace platform {

// Anti-aliasing that looks the same on every renderer, the way vector UI libraries smooth their
// shapes: every outer edge of the mesh gets a fringe `width` wide, centred on the edge, whose
// alpha fades from the edge's own to nothing; the shape's own outer vertices move in by half the
// width to make room. An edge that two triangles share lies inside the shape and gets none;
// edges are matched by their end positions, so quads that meet at a seam join up. `out` is the
// mesh followed by its fringe.
void featherEdges(const MeshData& mesh, float width, MeshData& out);

} // namespace platform
