#include "platform/scene/node.h"
#include "puzzle/MyLineRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

using platform::Vec2;

namespace {

// A closed ring of `segments` equal segments, the shape of a finely authored outline.
std::vector<Vec2> ring(int segments) {
    std::vector<Vec2> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({200 * std::cos(angle), 200 * std::sin(angle)});
    }
    return points;
}

// One full rebuild of the line's mesh, as the renderer does when the line is marked dirty.
void buildMesh(benchmark::State& state, MyLineRenderer::JoinType joins) {
    platform::Node node("outline");
    auto& line = node.addComponent<MyLineRenderer>();
    line.m_points = ring(static_cast<int>(state.range(0)));
    line.LineJoins = joins;
    platform::MeshData mesh;
    for (auto _ : state) {
        mesh.clear();
        line.populateMesh(mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertices.size());
}

void BM_LineMeshBevel(benchmark::State& state) {
    buildMesh(state, MyLineRenderer::JoinType::Bevel);
}
void BM_LineMeshMiter(benchmark::State& state) {
    buildMesh(state, MyLineRenderer::JoinType::Miter);
}

} // namespace

BENCHMARK(BM_LineMeshBevel)->Arg(64)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineMeshMiter)->Arg(64)->Arg(8000)->Unit(benchmark::kMicrosecond);
