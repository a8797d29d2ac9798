#pragma once

#include "platform/core/types.h"

#include <cstdint>
#include <vector>

namespace platform {

// A vertex of a UI mesh, in the node's local space.
struct UIVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Triangles a graphic hands to the renderer.
struct MeshData {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t addVertex(const UIVertex& v) {
        vertices.push_back(v);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void addQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
        const auto i = addVertex(bl);
        addVertex(tl);
        addVertex(tr);
        addVertex(br);
        addTriangle(i, i + 1, i + 2);
        addTriangle(i + 2, i + 3, i);
    }
};

} // namespace platform
