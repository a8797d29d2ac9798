#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/software_canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "puzzle/MyLineRenderer.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>

using namespace platform;

namespace {

// A 64x64 atlas of four coloured quadrants, written once for the run.
std::string writeAtlas() {
    const std::string path = "/tmp/little-shapes-bench-atlas.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 colours[] = {0xff3050f0u, 0xff30c050u, 0xfff0a030u, 0xffd040c0u};
    for (int q = 0; q < 4; ++q) {
        SDL_Rect r{(q % 2) * 32, (q / 2) * 32, 32, 32};
        SDL_FillRect(s, &r, colours[q]);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// The busiest frame the game draws on the software canvas, and then some: 500 atlas images, 50
// labels and a traced outline of 2,000 segments on a 1280x800 screen.
class BusyScreen {
public:
    explicit BusyScreen(Rasteriser rasteriser = Rasteriser::Spans) : canvas{1280, 800, rasteriser} {
        engine.scenes().registerScene(0, "Bench", [](Scene&) {});
        engine.scenes().loadScene(0);
        engine.step(backend.nextFrameDelta());
        Node& root = engine.scenes().activeScene()->root();
        auto texture = std::make_shared<Texture>(Texture{writeAtlas(), 64, 64});
        for (int i = 0; i < 500; ++i) {
            Node& n = root.createChild("image" + std::to_string(i));
            n.sizeDelta = {60, 60};
            n.anchoredPosition = {-600.0f + static_cast<float>(i % 25) * 50,
                                  -380.0f + static_cast<float>(i / 25) * 38};
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = texture;
            sprite->rect = {static_cast<float>((i % 2) * 32), static_cast<float>((i / 2 % 2) * 32),
                            32, 32};
            n.addComponent<Image>().sprite = sprite;
        }
        for (int i = 0; i < 50; ++i) {
            Node& n = root.createChild("label" + std::to_string(i));
            n.sizeDelta = {240, 60};
            n.anchoredPosition = {-520.0f + static_cast<float>(i % 5) * 260,
                                  -300.0f + static_cast<float>(i / 5) * 64};
            Text& text = n.addComponent<Text>();
            text.fontSize = 32;
            text.setText("Label number " + std::to_string(i));
        }
        Node& outline = root.createChild("outline");
        line = &outline.addComponent<MyLineRenderer>();
        std::vector<Vec2> points;
        for (int i = 0; i <= 2000; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 2000;
            points.push_back(
                {350 * std::cos(a) * (1 + 0.1f * std::sin(12 * a)), 350 * std::sin(a)});
        }
        line->setPoints(points);
        line->setLineThickness(4);
        canvas.render(engine.roots()); // the first frame loads the atlas and sets the texts
    }

    HeadlessBackend backend;
    Engine engine{backend};
    SoftwareCanvas canvas;
    MyLineRenderer* line = nullptr;
};

void BM_RenderBusyFrame(benchmark::State& state) {
    BusyScreen screen;
    const bool tracing = state.range(0) != 0;
    for (auto _ : state) {
        if (tracing) {
            // While a side is traced the outline is rebuilt every frame.
            screen.line->setBezierSegmentsDraw(1);
        }
        screen.canvas.render(screen.engine.roots());
    }
    const auto& stats = screen.canvas.renderer().lastFrame();
    state.counters["graphics"] = stats.graphics;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["vertices"] = stats.vertices;
}
BENCHMARK(BM_RenderBusyFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("outline_rebuilt")
    ->Unit(benchmark::kMillisecond);

// The same frame through SDL's software renderer, which the span rasteriser replaced: what a
// window without a GPU costs.
void BM_SdlSoftwareBusyFrame(benchmark::State& state) {
    BusyScreen screen(Rasteriser::Sdl);
    for (auto _ : state) {
        screen.canvas.render(screen.engine.roots());
    }
}
BENCHMARK(BM_SdlSoftwareBusyFrame)->Unit(benchmark::kMillisecond);

} // namespace
