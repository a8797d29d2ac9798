// Our side of the side-by-side with the peer engine: the busy world (five picture layers, 50
// walking figures with four frames each, 300 raindrops) in a real 1280x800 window, stepped
// unpaced. bench/peer/main.lua draws the same pictures the same way.
//
// Usage: world_peer PICTURES FRAMES [auto|accelerated|canvas]
//        writes the pictures into the folder PICTURES, then prints the process's CPU milliseconds
//        per frame, drawn by the window's renderer of that name (the game's own choice by default)
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdl/sdl_backend.h"
#include "world_motion.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace platform;

namespace {

// Adds user and kernel time over all threads of the process, so time spent waiting does not count.
// Within a reading, 2 s and 500,000 µs become 2,500 ms. Only the difference between two readings
// is used.
double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Layer k: sky for 0, then hills and ground whose tops rise with k, transparent above them.
void writeLayer(const std::string& path, int k) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 1280; ++x) {
            // The edge is a sine wave 60 pixels either side of its middle height: for k = 1 it
            // runs between y = 620 and 740, for k = 4 between 260 and 380. The wave gets longer as
            // k grows, and the added k shifts its phase so that the layers do not line up.
            const double top = 800 - (k * 120 + 60 * std::sin(x / (90.0 + 40 * k) + k));
            Uint8 r = 90, g = 160, b = 230, a = 255;
            if (k > 0) {
                a = y > top ? 255 : 0;
                r = static_cast<Uint8>(40 + 30 * k);
                g = static_cast<Uint8>(120 + 20 * k);
                b = 60;
            } else {
                // Integer division darkens the blue by one every five rows, from 255 at the top to
                // 96 in row 799.
                b = static_cast<Uint8>(255 - y / 5);
            }
            // The pitch is in bytes and may include padding, so it is divided by the four bytes of
            // a pixel to get the row's start, instead of assuming a row is exactly as long as the
            // width.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, r, g, b, a);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// Four 64x64 frames of a round figure with a swinging leg, transparent around it.
void writeFigures(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int frame = x / 64;
            // Both distances are taken from the body's centre, at (32, 26) within the 64-pixel
            // cell. The remainder restarts x in each cell, so the same formula draws all four
            // frames.
            const double dx = x % 64 - 32.0, dy = y - 26.0;
            const bool body = dx * dx + dy * dy < 22 * 22;
            // The leg's middle sits at -9, -3, 3 and 9 pixels from the cell's centre in frames 0
            // to 3. It is seven pixels wide and starts at row 45, overlapping the bottom of the
            // body so that the two join.
            const bool leg = y > 44 && std::abs(x % 64 - 32 - (frame - 1.5) * 6) < 4;
            const Uint8 a = body || leg ? 255 : 0;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, 230, static_cast<Uint8>(100 + frame * 30), 80, a);
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The whole drop has alpha 170, so drawing it needs real blending, unlike the layers and figures,
// whose pixels are either opaque or fully transparent. The fill stores that alpha as it is,
// without blending.
void writeDrop(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 220, 255, 170));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// The width and height are those of the whole picture, while rect picks the part to show. Each
// call makes its own Texture object, even for a file already named by another sprite.
SpriteRef sprite(const std::string& file, int w, int h, Rect rect) {
    auto made = std::make_shared<Sprite>();
    made->name = file;
    made->texture = std::make_shared<Texture>(Texture{file, w, h});
    made->rect = rect;
    return made;
}

} // namespace

int main(int argc, char** argv) {
    // The name is looked up before the argument count is checked, so argv[3] is read only when it
    // exists. A name that gives no renderer ends in the usage message below.
    const auto renderer = windowRendererNamed(argc > 3 ? argv[3] : "auto");
    if (argc < 3 || !renderer) {
        std::fprintf(stderr, "usage: world_peer PICTURES FRAMES [auto|accelerated|canvas]\n");
        return 2;
    }
    const std::string folder = argv[1];
    // atoi returns 0 for text that is not a number. At least one frame is forced because the total
    // is divided by this count at the end.
    const int frames = std::max(1, std::atoi(argv[2]));
    Log::setStderrEcho(false);
    // The pictures go to disk before any sprite refers to them, and well before the CPU clock is
    // first read.
    for (int k = 0; k < worldpeer::kLayers; ++k) {
        writeLayer(folder + "/layer" + std::to_string(k) + ".png", k);
    }
    writeFigures(folder + "/figures.png");
    writeDrop(folder + "/drop.png");

    SdlBackend::Options options;
    options.windowed = true;
    options.size = {1280, 800};
    options.sound = false;
    options.renderer = *renderer;
    auto backend = SdlBackend::create(options);
    if (!backend) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    Engine engine(*backend);
    engine.scenes().registerScene(0, "World", [](Scene&) {});
    engine.scenes().loadScene(0);
    engine.step(1.0 / 25);
    Node& root = engine.scenes().activeScene()->root();
    for (int k = 0; k < worldpeer::kLayers; ++k) {
        Node& layer = root.createChild("layer" + std::to_string(k));
        layer.stretchToParent();
        layer.addComponent<Image>().sprite =
            sprite(folder + "/layer" + std::to_string(k) + ".png", 1280, 800, {0, 0, 1280, 800});
    }
    std::vector<SpriteRef> walk;
    for (int f = 0; f < 4; ++f) {
        walk.push_back(sprite(folder + "/figures.png", 256, 64, {64.0f * f, 0, 64, 64}));
    }
    // Figures are kept as images because both their sprite and their position change every frame;
    // the node is reached through the image. Drops keep one sprite throughout, so only their nodes
    // are stored.
    std::vector<Image*> figures;
    for (int i = 0; i < worldpeer::kFigures; ++i) {
        Node& n = root.createChild("figure" + std::to_string(i));
        n.sizeDelta = {64, 64};
        figures.push_back(&n.addComponent<Image>());
    }
    const SpriteRef drop = sprite(folder + "/drop.png", 4, 16, {0, 0, 4, 16});
    std::vector<Node*> drops;
    for (int i = 0; i < worldpeer::kDrops; ++i) {
        Node& n = root.createChild("drop" + std::to_string(i));
        n.sizeDelta = {4, 16};
        n.addComponent<Image>().sprite = drop;
        drops.push_back(&n);
    }
    // The canvas is centred on the screen: positions count from its middle.
    auto place = [](Node& node, worldpeer::Point p) {
        // The y axis is flipped as well, since it grows upwards here: the top-left corner (0, 0)
        // becomes (-640, 400), and a figure at y = 560 lands at -160.
        node.anchoredPosition = {p.x - 640, 400 - p.y};
    };
    double cpuStart = 0;
    // Ten frames run before the measurement, so first-time work such as loading pictures stays out
    // of the result. World time still starts at zero with the first of them, which puts measured
    // frame 0 at t = 0.4 s.
    for (int frame = -10; frame < frames; ++frame) {
        if (frame == 0) {
            cpuStart = cpuMilliseconds();
        }
        const double t = (frame + 10) / 25.0;
        for (int i = 0; i < worldpeer::kFigures; ++i) {
            place(figures[i]->node(), worldpeer::figureAt(i, t));
            // Neither i nor t is negative, so frameAt stays within 0 to 3 and always indexes one
            // of the four walk sprites. Adding i there puts neighbouring figures out of step.
            figures[i]->sprite = walk[worldpeer::frameAt(i, t)];
        }
        for (int i = 0; i < worldpeer::kDrops; ++i) {
            place(*drops[i], worldpeer::dropAt(i, t));
        }
        engine.step(1.0 / 25);
    }
    // The warm-up frames are in neither the time nor the divisor.
    std::printf("%.3f\n", (cpuMilliseconds() - cpuStart) / frames);
    return 0;
}
