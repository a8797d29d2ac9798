// One step of the tween engine with many tweens running, in nanoseconds per tween. The goal is
// 50 ns, so that a thousand tweens cost at most 0.05 ms of the 40 ms frame.
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/tween_engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;

// Tweens spread over a hundred nodes, as many screens of moving parts would have them, each
// writing its value where a component would.
void stepWithRunningTweens(benchmark::State& state, const ValueTweenParams& params) {
    HeadlessBackend backend;
    Engine engine(backend);
    engine.scenes().registerScene(0, "Bench", [](Scene&) {});
    engine.scenes().loadScene(0);
    engine.step(HeadlessBackend::kFrameDelta);
    Node& root = engine.scenes().activeScene()->root();

    const auto count = static_cast<int>(state.range(0));
    std::vector<Node*> nodes;
    for (int i = 0; i < 100; ++i) {
        nodes.push_back(&root.createChild("Node"));
    }
    std::vector<TweenValue> sinks(static_cast<std::size_t>(count));
    TweenEngine& tweens = platform::TweenEngine::current();
    for (int i = 0; i < count; ++i) {
        TweenCallbacks callbacks;
        callbacks.onUpdate = [&sink = sinks[static_cast<std::size_t>(i)]](const TweenValue& v) {
            sink = v;
        };
        tweens.valueTween(*nodes[static_cast<std::size_t>(i % 100)], params, callbacks);
    }
    engine.step(HeadlessBackend::kFrameDelta); // the new tweens join

    for (auto _ : state) {
        // A tiny step keeps every tween running for the whole measurement.
        tweens.step(1e-9, 1e-9);
    }
    benchmark::DoNotOptimize(sinks.data());
    // Seconds of step per tween: shown with an SI prefix, "n" for nanoseconds.
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(count),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_StepFloatTweens(benchmark::State& state) {
    ValueTweenParams p;
    p.from = 0.0f;
    p.to = 1.0f;
    p.time = 1000;
    p.easeType = "easeInOutQuad";
    stepWithRunningTweens(state, p);
}

void BM_StepColorTweens(benchmark::State& state) {
    ValueTweenParams p;
    p.from = Color{0, 0, 0, 0};
    p.to = Color{1, 1, 1, 1};
    p.time = 1000;
    p.easeType = "easeOutElastic";
    p.loopType = "pingPong";
    stepWithRunningTweens(state, p);
}

BENCHMARK(BM_StepFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepColorTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
