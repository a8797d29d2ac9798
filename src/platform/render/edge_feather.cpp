#include "platform/render/edge_feather.h"

#include "platform/core/bit_cast.h"
#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// Positions compare by their exact bits: the seams that must join are built from the same
// numbers.
struct PointKey {
    std::uint32_t x, y;

    explicit PointKey(Vec2 p) : x(bitCast<std::uint32_t>(p.x)), y(bitCast<std::uint32_t>(p.y)) {}
    friend bool operator==(const PointKey&, const PointKey&) = default;
    friend bool operator<(const PointKey& a, const PointKey& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};

struct PointHash {
    std::size_t operator()(const PointKey& k) const {
        return std::hash<std::uint64_t>()((std::uint64_t(k.x) << 32) | k.y);
    }
};

struct EdgeKey {
    PointKey a, b; // in order, so both directions of an edge meet

    friend bool operator==(const EdgeKey&, const EdgeKey&) = default;
};

struct EdgeHash {
    std::size_t operator()(const EdgeKey& k) const {
        return PointHash()(k.a) * 31 + PointHash()(k.b);
    }
};

struct Edge {
    std::uint32_t from, to; // vertex indices
    Vec2 outward;
    int uses = 0;
};

// Triangles of no area fill no pixel; their edges would only fringe the inside of a shape.
bool hasArea(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    return std::abs(ab.x * ac.y - ab.y * ac.x) > 1e-9f;
}

EdgeKey keyOf(Vec2 a, Vec2 b) {
    const PointKey ka(a);
    const PointKey kb(b);
    return kb < ka ? EdgeKey{kb, ka} : EdgeKey{ka, kb};
}

// The edges used by one triangle only, each with its direction away from that triangle.
std::vector<Edge> outerEdges(const MeshData& mesh) {
    std::unordered_map<EdgeKey, Edge, EdgeHash> edges;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t corner[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const Vec2 p[3] = {mesh.vertices[corner[0]].position, mesh.vertices[corner[1]].position,
                           mesh.vertices[corner[2]].position};
        if (!hasArea(p[0], p[1], p[2])) {
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const Vec2 a = p[k];
            const Vec2 b = p[(k + 1) % 3];
            const Vec2 opposite = p[(k + 2) % 3];
            Edge& edge = edges[keyOf(a, b)];
            if (++edge.uses == 1) {
                Vec2 normal = glm::normalize(Vec2{b.y - a.y, a.x - b.x});
                if (glm::dot(normal, opposite - a) > 0) {
                    normal = -normal;
                }
                edge = {corner[k], corner[(k + 1) % 3], normal, 1};
            }
        }
    }
    std::vector<Edge> outer;
    for (const auto& [key, edge] : edges) {
        if (edge.uses == 1) {
            outer.push_back(edge);
        }
    }
    // The map's order depends on hashing; the mesh should not.
    std::sort(outer.begin(), outer.end(), [](const Edge& a, const Edge& b) {
        return a.from != b.from ? a.from < b.from : a.to < b.to;
    });
    return outer;
}

// How far a corner's fringe point moves: along the mean of its edges' directions, stretched so
// that both edges keep the full width, but never more than twice the width at sharp corners.
Vec2 cornerOffset(Vec2 sum, int edgeCount) {
    const Vec2 mean = sum / static_cast<float>(std::max(edgeCount, 1));
    const float lengthSquared = glm::dot(mean, mean);
    if (lengthSquared < 1e-6f) {
        return {0, 0};
    }
    return mean / std::max(lengthSquared, 0.25f);
}

} // namespace

void featherEdges(const MeshData& mesh, float width, MeshData& out) {
    out = mesh;
    const std::vector<Edge> edges = outerEdges(mesh);
    struct Corner {
        Vec2 sum{0, 0};
        int edges = 0;
    };
    std::unordered_map<PointKey, Corner, PointHash> corners;
    for (const Edge& edge : edges) {
        for (std::uint32_t end : {edge.from, edge.to}) {
            Corner& corner = corners[PointKey(mesh.vertices[end].position)];
            corner.sum += edge.outward;
            ++corner.edges;
        }
    }
    // The fringe straddles the outline: half a width inside, where the shape itself now ends,
    // and half outside, so the shape keeps its size.
    auto halfOffset = [&](Vec2 position) {
        const auto it = corners.find(PointKey(position));
        return it == corners.end() ? Vec2{0, 0}
                                   : cornerOffset(it->second.sum, it->second.edges) * width * 0.5f;
    };
    for (UIVertex& v : out.vertices) {
        v.position -= halfOffset(v.position);
    }
    auto faded = [&](std::uint32_t index) {
        UIVertex v = mesh.vertices[index];
        v.position += halfOffset(v.position);
        v.color.a = 0;
        return v;
    };
    for (const Edge& edge : edges) {
        const std::uint32_t a = out.addVertex(out.vertices[edge.from]);
        const std::uint32_t b = out.addVertex(out.vertices[edge.to]);
        const std::uint32_t fadedB = out.addVertex(faded(edge.to));
        const std::uint32_t fadedA = out.addVertex(faded(edge.from));
        out.addTriangle(a, b, fadedB);
        out.addTriangle(fadedB, fadedA, a);
    }
}

} // namespace platform
