// The cost of one frame of a game screen in its busiest state: a first script brings the game
// there, a second one keeps it busy (a swipe across the collection, or frames of a world that
// moves by itself), and each of the second one's frames is timed, its update (everything but
// drawing) apart from its render. Headless, the frame is drawn on the software canvas; with
// --window, by the real window's renderer, which leaves out frames that show nothing new; with
// --sdl-software, on a software canvas that SDL's software renderer fills, as it was before the
// span rasteriser. Frames are a fixed 1/25 s, unpaced, in a window too.
//
// Usage: screen_bench SETUP_SCRIPT MEASURED_SCRIPT DATA_DIR [--window | --sdl-software]
// prints "update_ms render_ms" per frame of the measured script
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
#include <optional>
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

    double nextFrameDelta() override { return 1.0 / 25; }
    bool pollEvents(InputQueue& queue) override { return inner_.pollEvents(queue); }
    void present(Engine& engine) override {
        const auto start = Clock::now();
        if (canvas_) {
            canvas_->render(engine.roots());
        } else {
            inner_.present(engine);
        }
        presentMs += millisecondsSince(start);
        ++frames;
    }
    AudioDevice& audio() override { return inner_.audio(); }
    Device& device() override { return inner_.device(); }
    InputQueue& input() override { return inner_.input(); }

    double presentMs = 0;
    int frames = 0;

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

// The script's commands, or none with a message.
std::optional<std::vector<ScriptCommand>> readScript(const char* path) {
    auto parsed = parseScript(readFile(path));
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n", path, error->message.c_str());
        return std::nullopt;
    }
    return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

bool play(Engine& engine, std::vector<ScriptCommand> commands, const char* path) {
    ScriptRunner runner(engine, std::move(commands), path);
    if (!runner.run()) {
        std::fprintf(stderr, "%s\n", runner.error().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: screen_bench SETUP_SCRIPT MEASURED_SCRIPT DATA_DIR "
                             "[--window | --sdl-software]\n");
        return 2;
    }
    const std::string option = argc > 4 ? argv[4] : "";
    const bool window = option == "--window";
    Log::setStderrEcho(false);
    if (const char* assets = std::getenv("LS_ASSETS")) {
        Assets::instance().setRoot(assets);
    }
    auto setup = readScript(argv[1]);
    auto measured = readScript(argv[2]);
    if (!setup || !measured) {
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
    if (!play(engine, std::move(*setup), argv[1])) {
        return 2;
    }
    backend.presentMs = 0;
    backend.frames = 0;
    const auto start = Clock::now();
    if (!play(engine, std::move(*measured), argv[2])) {
        return 2;
    }
    const double total = millisecondsSince(start);
    if (backend.frames == 0) {
        std::fprintf(stderr, "%s runs no frame\n", argv[2]);
        return 2;
    }
    std::printf("%.3f %.3f\n", (total - backend.presentMs) / backend.frames,
                backend.presentMs / backend.frames);
    return 0;
}
