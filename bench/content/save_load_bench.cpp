// Saving and loading the progress record through the headless backend, with real file writes
// (synced and renamed) into a temporary folder.
#include "content/SGamePackageSave.h"
#include "content/SSaveLoad.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/engine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The backend is declared before the engine that takes a reference to it, so it is built first and
// destroyed last.
struct SaveFixture {
    SaveFixture() {
        char pattern[] = "/tmp/little-shapes-bench-XXXXXX";
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array rather than a pointer to a literal.
        folder = mkdtemp(pattern);
        backend.headlessDevice().dataPath = folder;
        auto& record = SGamePackageSave::GetInstance();
        // Sets entries 0, 3, 6 and so on, which gives the record a mix of set and unset shapes.
        for (int i = 0; i < SGamePackageSave::kShapeCount; i += 3) {
            record.shapes[i] = true;
        }
        record.langSelected = 4;
    }
    ~SaveFixture() {
        // The record is process-wide and would carry over into the next benchmark. This body runs
        // before the members are destroyed, so the backend still exists here.
        SGamePackageSave::DestroyInstance();
        std::filesystem::remove_all(folder);
    }

    platform::HeadlessBackend backend;
    platform::Engine engine{backend};
    std::string folder;
};

void BM_Save(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) {
        SSaveLoad::save();
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    SaveFixture fixture;
    // Saved once outside the timed loop so that the fresh folder has something to load.
    SSaveLoad::save();
    for (auto _ : state) {
        SSaveLoad::load(false);
        benchmark::DoNotOptimize(SGamePackageSave::GetInstance().shapes);
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_SerialiseOnly(benchmark::State& state) {
    SaveFixture fixture;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SSaveLoad::toJson(SGamePackageSave::GetInstance()));
    }
}
BENCHMARK(BM_SerialiseOnly);

} // namespace
