/*
 * Cuts a triangle recursively into similar triangles of half its size, adding corners to the
 * vertex list and three indices per finished piece. Existing vertices stay unchanged, and every
 * piece keeps the winding of the triangle it came from.
 */
#include "platform/render/triangle_split.h"

#include <algorithm>

namespace platform {
namespace {

SDL_Vertex midpoint(const SDL_Vertex& p, const SDL_Vertex& q) {
    // The sum is an int, so it cannot overflow a byte; halves round up, 0 and 255 giving 128.
    auto half = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f},
            {half(p.color.r, q.color.r), half(p.color.g, q.color.g), half(p.color.b, q.color.b),
             half(p.color.a, q.color.a)},
            {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f}};
}

// The longer side of the bounding box, not the longest edge.
float span(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float w = std::max({a.position.x, b.position.x, c.position.x}) -
                    std::min({a.position.x, b.position.x, c.position.x});
    const float h = std::max({a.position.y, b.position.y, c.position.y}) -
                    std::min({a.position.y, b.position.y, c.position.y});
    return std::max(w, h);
}

} // namespace

void appendSplitTriangle(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b,
                         int c, float maxSpan) {
    // With a limit of 400, a span of 1280 passes through 640 to 320: two levels, 16 pieces.
    if (span(vertices[a], vertices[b], vertices[c]) <= maxSpan) {
        indices.insert(indices.end(), {a, b, c});
        return;
    }
    // Corners are passed on as indices because push_back may move the vertices.
    const int ab = static_cast<int>(vertices.size());
    vertices.push_back(midpoint(vertices[a], vertices[b]));
    vertices.push_back(midpoint(vertices[b], vertices[c]));
    vertices.push_back(midpoint(vertices[c], vertices[a]));
    const int bc = ab + 1, ca = ab + 2;
    appendSplitTriangle(vertices, indices, a, ab, ca, maxSpan);
    appendSplitTriangle(vertices, indices, ab, b, bc, maxSpan);
    appendSplitTriangle(vertices, indices, ca, bc, c, maxSpan);
    appendSplitTriangle(vertices, indices, ab, bc, ca, maxSpan);
}

} // namespace platform
