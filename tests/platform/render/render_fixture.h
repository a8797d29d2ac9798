#pragma once

#include "platform/core/random.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/rect_mask.h"
#include "platform/graphics/text.h"
#include "platform/render/software_canvas.h"
#include "platform/scene/node.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/vector_shape.h"

#include "support/engine_fixture.h"

#include <SDL_image.h>
#include <memory>
#include <string>

namespace rendertest {

// The pixels saved as a PNG file at the path, and a sprite of the whole picture.
inline platform::SpriteRef savedPicture(SDL_Surface& pixels, const std::string& path) {
    IMG_SavePNG(&pixels, path.c_str());
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture =
        std::make_shared<platform::Texture>(platform::Texture{path, pixels.w, pixels.h});
    sprite->rect = {0, 0, static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
    return sprite;
}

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

    // Every kind of drawing at once: atlas sprites with tint, a filled shape, text, particles,
    // group opacity and a mask.
    void buildEveryKindOfDrawing() {
        platform::Image& sky = image(root(), "sky", {0, 0}, {0, 0});
        sky.node().stretchToParent();
        sky.color = {0.2f, 0.4f, 0.8f, 1};

        image(root(), "red", {-480, 240}, {240, 240}).sprite = red();
        platform::Image& tinted = image(root(), "tinted", {-200, 240}, {240, 240});
        tinted.sprite = white();
        tinted.color = {1, 0.6f, 0, 1};

        platform::Node& faded = root().createChild("faded");
        faded.addComponent<platform::CanvasGroup>().alpha = 0.5f;
        image(faded, "green", {100, 240}, {240, 240}).sprite = green();

        platform::Node& triangle = root().createChild("triangle");
        triangle.anchoredPosition = {-320, -200};
        auto& shape = triangle.addComponent<platform::VectorShape>();
        shape.outlines = {{{-150, -150}, {150, -150}, {0, 150}}};
        shape.setFillColor({1, 1, 0, 1});
        shape.recompute(true);

        platform::Image& window = image(root(), "window", {400, -200}, {320, 240});
        window.color = {0, 0, 0, 1};
        window.node().addComponent<platform::RectMask>();
        image(window.node(), "wide", {120, 0}, {600, 80}).sprite = blue();

        platform::Node& label = root().createChild("label");
        label.sizeDelta = {600, 200};
        label.anchoredPosition = {300, 250};
        platform::Text& text = label.addComponent<platform::Text>();
        text.setText("Shapes");
        text.fontSize = 120;
        text.color = platform::Color::white();

        platform::Node& burst = root().createChild("burst");
        burst.anchoredPosition = {0, -200};
        auto& particles = burst.addComponent<platform::ParticleEmitter>();
        particles.sizeMin = particles.sizeMax = 40;
        particles.gravity = {0, 0};
        particles.colorOverLife = {{0, {1, 0, 1, 1}}, {1, {1, 0, 1, 1}}};
        platform::Random::instance().seed(7);
        particles.emit(12);
        particles.simulate(0.5f);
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
