/*
 * Measures one frame of a crowded world in three ways: stepping the engine, drawing on the
 * software canvas, and drawing through an accelerated SDL renderer in a hidden window. Each
 * benchmark builds its own BusyWorld, whose constructor does all the loading and warming up before
 * timing starts. The two drawing benchmarks never step the engine in their loops, so they redraw
 * one frozen moment. The package save is a process-wide singleton that each world resets and
 * finally destroys, so two worlds must not be alive together.
 */
#include "content/SGamePackageSave.h"
#include "content/ShapeModel.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/render/software_canvas.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/particle_emitter.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "scenes/WorldScreen.h"
#include "scenes/WorldTemplates.h"
#include "world/ShapeWord.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <memory>

using namespace platform;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The world at its busiest: 50 figures of every kind spread over it and moving, rain falling
// over the five landscape layers, at 1280 x 800.
class BusyWorld {
public:
    BusyWorld() {
        Log::setStderrEcho(false);
        Assets::instance().setRoot(LS_ASSETS_DIR);
        backend.headlessDevice().screen = {kWidth, kHeight};
        engine.scenes().registerScene(0, "Bench", [](Scene&) {});
        engine.scenes().loadScene(0);
        // The scene is loaded and stepped once before its root is asked for below.
        engine.step(backend.nextFrameDelta());
        SGamePackageSave::DestroyInstance();
        // Replaces the whole list, so every shape is marked whatever the new record held.
        SGamePackageSave::GetInstance().shapes.assign(SGamePackageSave::kShapeCount, true);
        Node& root = engine.scenes().activeScene()->root();
        model = figures::loadCatalogue(puzzle_screen::trayRoom());
        world_figures::attachPictures(*model);
        buildSounds(root, model);
        page = &world_screen::build(root, model);
        page->node().setActive(true);
        engine.step(backend.nextFrameDelta());
        page->WeatherChanged(ShapeWord::kRainWeather);
        populate();
        // Long enough for the rain to fill the screen and every figure to choose what it does.
        for (int i = 0; i < 100; ++i) {
            engine.step(backend.nextFrameDelta());
        }
    }
    ~BusyWorld() { SGamePackageSave::DestroyInstance(); }

    int figureCount() const { return page->WordContainer->childCount(); }
    int raindrops() const { return page->RainPS->getComponent<ParticleEmitter>()->particleCount(); }

    // The engine keeps to this backend, so the backend must be declared first: it is then built
    // before the engine and destroyed after it.
    HeadlessBackend backend;
    Engine engine{backend};
    std::shared_ptr<ShapeModel> model;
    ShapeWord* page = nullptr;

private:
    void populate() {
        Node& world = *page->WordContainer;
        const Vec2 size = world.size();
        for (int i = 0; i < ShapeWord::kMaxFigures; ++i) {
            // The index wraps round the catalogue, so kinds repeat when there are fewer than
            // kMaxFigures; the catalogue must not be empty.
            const auto& figure = model->data[i % model->count()];
            if (!figure.WordTemplate) {
                // The slot stays empty, so figureCount() can come out below kMaxFigures.
                continue;
            }
            Node& copy = instantiate(*figure.WordTemplate, world);
            // Ten figures to a row: figure 37 gets column 7 and row 3, so x is 0.7 of the width
            // plus 60 and y is half the height down (3 / 6).
            copy.setLocalPosition({size.x * static_cast<float>(i % 10) / 10 + 60,
                                   -size.y * static_cast<float>(i / 10) / 6, 0});
        }
    }
};

// Called after the timed loop, so the counts describe the world as the last iteration left it.
void reportScene(benchmark::State& state, const BusyWorld& world) {
    state.counters["figures"] = world.figureCount();
    state.counters["raindrops"] = world.raindrops();
}

void BM_WorldUpdate(benchmark::State& state) {
    BusyWorld world;
    for (auto _ : state) {
        world.engine.step(world.backend.nextFrameDelta());
    }
    reportScene(state, world);
}
BENCHMARK(BM_WorldUpdate)->Unit(benchmark::kMillisecond);

void BM_WorldRenderSoftware(benchmark::State& state) {
    BusyWorld world;
    SoftwareCanvas canvas{kWidth, kHeight};
    canvas.render(world.engine.roots()); // the first frame loads the atlases
    for (auto _ : state) {
        canvas.render(world.engine.roots());
    }
    reportScene(state, world);
    state.counters["draw_calls"] = canvas.renderer().lastFrame().drawCalls;
}
BENCHMARK(BM_WorldRenderSoftware)->Unit(benchmark::kMillisecond);

// What the game's window draws with: the accelerated renderer SDL picks for a window, as the
// game's backend asks for it. Needs a display (run under xvfb-run where there is none).
void BM_WorldRenderWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display for a window");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    // A failed window also leaves this null, so both failures take the one skip branch below.
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        state.SkipWithError("no accelerated renderer");
    } else {
        // With vertical sync on, presenting would wait for the display and the time would show its
        // refresh rate.
        SDL_RenderSetVSync(sdl, 0);
        SDL_RendererInfo info;
        SDL_GetRendererInfo(sdl, &info);
        state.SetLabel(info.name);
        BusyWorld world;
        {
            // The inner block ends the Renderer's life before the SDL renderer it draws with is
            // destroyed.
            Renderer renderer(sdl);
            renderer.draw(world.engine.roots()); // the first frame uploads the atlases
            for (auto _ : state) {
                SDL_RenderClear(sdl);
                renderer.draw(world.engine.roots());
                // SDL may hold drawing commands back until the present, so it belongs in the timed
                // part.
                SDL_RenderPresent(sdl);
            }
            reportScene(state, world);
        }
        SDL_DestroyRenderer(sdl);
    }
    // The window can exist without a renderer, so it is released outside the branch.
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WorldRenderWindow)->Unit(benchmark::kMillisecond);

} // namespace
