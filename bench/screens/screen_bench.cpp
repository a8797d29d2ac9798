// The cost of one frame of a game screen in its busiest state: a script brings the game there,
// then each frame's update (everything but drawing) and render are timed apart. Headless, the
// frame is drawn on the software canvas; with --window, by the real window's renderer; with
// --sdl-software, on a software canvas that SDL's software renderer fills, as it was before the
// span rasteriser.
//
// Usage: screen_bench SCRIPT FRAMES DATA_DIR [--window | --sdl-software]
// prints "update_ms render_ms" per frame
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/event_system.h"
#include "platform/launcher/script.h"
#include "platform/launcher/script_runner.h"
#include "platform/render/software_canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/GameScenes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times the drawing of a frame apart from the rest of it.
class TimedBackend : public Backend {
public:
    explicit TimedBackend(Backend& inner, SoftwareCanvas* canvas)
        : inner_(inner), canvas_(canvas) {}

    double nextFrameDelta() override { return inner_.nextFrameDelta(); }
    bool pollEvents(InputQueue& queue) override { return inner_.pollEvents(queue); }
    void present(Engine& engine) override {
        const auto start = Clock::now();
        if (canvas_) {
            canvas_->render(engine.roots());
        } else {
            inner_.present(engine);
        }
        presentMs += millisecondsSince(start);
    }
    AudioDevice& audio() override { return inner_.audio(); }
    Device& device() override { return inner_.device(); }
    InputQueue& input() override { return inner_.input(); }

    double presentMs = 0;

private:
    Backend& inner_;
    SoftwareCanvas* canvas_;
};

std::unique_ptr<Backend> makeInner(bool window, const std::string& dataDir) {
    if (!window) {
        auto headless = std::make_unique<HeadlessBackend>();
        headless->headlessDevice().dataPath = dataDir;
        return headless;
    }
    SdlBackend::Options options;
    options.windowed = true;
    options.size = {1280, 800};
    options.sound = false;
    // The window's row measures SDL's OpenGL renderer, which a software OpenGL would not get.
    options.renderer = WindowRenderer::Accelerated;
    options.device.dataPath = dataDir;
    return SdlBackend::create(options);
}

std::string readFile(const char* path) {
    std::string text;
    if (FILE* f = std::fopen(path, "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
            text.append(buffer, n);
        }
        std::fclose(f);
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: screen_bench SCRIPT FRAMES DATA_DIR [--window | --sdl-software]\n");
        return 2;
    }
    const std::string option = argc > 4 ? argv[4] : "";
    const bool window = option == "--window";
    const int frames = std::max(1, std::atoi(argv[2]));
    Log::setStderrEcho(false);
    if (const char* assets = std::getenv("LS_ASSETS")) {
        Assets::instance().setRoot(assets);
    }
    auto parsed = parseScript(readFile(argv[1]));
    if (!std::holds_alternative<std::vector<ScriptCommand>>(parsed)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], std::get<ScriptError>(parsed).message.c_str());
        return 2;
    }
    std::unique_ptr<Backend> inner = makeInner(window, argv[3]);
    if (!inner) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    SoftwareCanvas canvas{1280, 800,
                          option == "--sdl-software" ? Rasteriser::Sdl : Rasteriser::Spans};
    TimedBackend backend(*inner, window ? nullptr : &canvas);
    Engine engine(backend);
    EventSystem events(engine);
    game_scenes::registerAll(engine.scenes());
    engine.scenes().loadScene(0);
    ScriptRunner runner(engine, std::get<std::vector<ScriptCommand>>(std::move(parsed)), argv[1]);
    if (!runner.run()) {
        std::fprintf(stderr, "%s\n", runner.error().c_str());
        return 2;
    }
    backend.presentMs = 0;
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        engine.step(1.0 / 25);
    }
    const double total = millisecondsSince(start);
    std::printf("%.3f %.3f\n", (total - backend.presentMs) / frames, backend.presentMs / frames);
    return 0;
}
