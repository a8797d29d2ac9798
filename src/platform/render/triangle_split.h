#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// SDL's software renderer overflows on large textured triangles (SDL 2.26: a full-screen quad
// at 1280 x 800 crashes it), so textured triangles are cut into pieces no wider or taller than
// this many pixels before they are handed over.
constexpr float kMaxTexturedTriangleSpan = 400;

// Appends triangle (a, b, c) of `vertices` to `indices`, cut in four by its edge midpoints, and
// those again, until no piece spans more than `maxSpan` pixels; new corners go to `vertices`.
void appendSplitTriangle(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b,
                         int c, float maxSpan);

} // namespace platform
