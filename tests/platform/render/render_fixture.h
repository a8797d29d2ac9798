#pragma once

#include "platform/graphics/image.h"
#include "platform/render/software_canvas.h"
#include "platform/scene/node.h"

#include "support/engine_fixture.h"

#include <SDL_image.h>
#include <memory>
#include <string>

namespace rendertest {

// A headless engine whose screen is a small software canvas, with a 4x4 atlas of four 2x2
// quadrants: red (top-left), green (top-right), blue (bottom-left), white (bottom-right).
class RenderTest : public testsupport::EngineTest {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 100;

    RenderTest() {
        backend.headlessDevice().screen = {kWidth, kHeight};
        // The first frame fits the canvas: 160x100 shows the 1280x800 canvas at 1/8.
        frames(1);
        atlasPath = dataDir() + "/atlas.png";
        writeAtlas(atlasPath);
        atlas = std::make_shared<platform::Texture>(platform::Texture{atlasPath, 4, 4});
    }

    static void writeAtlas(const std::string& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        auto fill = [&](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
            SDL_Rect rect{x, y, 2, 2};
            SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
        };
        fill(0, 0, 255, 0, 0);
        fill(2, 0, 0, 255, 0);
        fill(0, 2, 0, 0, 255);
        fill(2, 2, 255, 255, 255);
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
    }

    // A quadrant of the atlas; rectangles count from the bottom-left of the picture.
    platform::SpriteRef quadrant(const std::string& name, float x, float y) const {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->name = name;
        sprite->texture = atlas;
        sprite->rect = {x, y, 2, 2};
        return sprite;
    }
    platform::SpriteRef red() const { return quadrant("red", 0, 2); }
    platform::SpriteRef green() const { return quadrant("green", 2, 2); }
    platform::SpriteRef blue() const { return quadrant("blue", 0, 0); }
    platform::SpriteRef white() const { return quadrant("white", 2, 0); }

    // An image node in canvas units (the canvas is 1280x800, centred on the screen).
    platform::Image& image(platform::Node& parent, const std::string& name, platform::Vec2 centre,
                           platform::Vec2 size) {
        platform::Node& n = parent.createChild(name);
        n.sizeDelta = size;
        n.anchoredPosition = centre;
        return n.addComponent<platform::Image>();
    }

    void render(platform::Color background = platform::Color::black()) {
        canvas.render(engine.roots(), background);
    }
    // A screen pixel, counted from the top-left.
    SDL_Color at(int x, int y) const { return canvas.pixel(x, y); }

    platform::SoftwareCanvas canvas{kWidth, kHeight};
    std::string atlasPath;
    std::shared_ptr<platform::Texture> atlas;
};

} // namespace rendertest
