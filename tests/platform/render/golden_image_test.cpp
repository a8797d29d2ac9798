/*
 * Draws the fixture's scene in software and compares it pixel by pixel with a stored PNG, or
 * rewrites that PNG when LS_UPDATE_GOLDEN is set.
 */
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "render_fixture.h"

#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The path is relative, so the test must run from the directory that contains tests.
constexpr const char* kReference = "tests/platform/render/golden/ui_scene.png";

using GoldenImageTest = rendertest::RenderTest;

TEST_F(GoldenImageTest, TestSceneMatchesItsReference) {
    buildEveryKindOfDrawing();
    render();
    if (std::getenv("LS_UPDATE_GOLDEN")) {
        ASSERT_TRUE(canvas.savePNG(kReference));
        // Skipping ends the test, so a new reference is not compared with the picture it came
        // from.
        GTEST_SKIP() << "reference written to " << kReference;
    }
    SDL_Surface* loaded = IMG_Load(kReference);
    ASSERT_NE(loaded, nullptr) << kReference << ": " << IMG_GetError();
    // RGBA32 fixes the byte order in memory, so p[0] to p[2] below are red, green and blue on any
    // machine.
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(reference->w, kWidth);
    ASSERT_EQ(reference->h, kHeight);
    // Font rasterising may move an edge pixel; anything more is a change in drawing.
    int differing = 0;
    long totalDifference = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto* p =
                static_cast<const Uint8*>(reference->pixels) + y * reference->pitch + x * 4;
            const SDL_Color actual = at(x, y);
            const int d =
                std::abs(actual.r - p[0]) + std::abs(actual.g - p[1]) + std::abs(actual.b - p[2]);
            totalDifference += d;
            differing += d > 24;
        }
    }
    SDL_FreeSurface(reference);
    // The limit is 16000 / 200 = 80 pixels. The mean below catches what this misses: a shift of 2
    // in every pixel counts none here but exceeds 1.5.
    EXPECT_LE(differing, kWidth * kHeight / 200) << "pixels that differ visibly";
    EXPECT_LT(static_cast<double>(totalDifference) / (kWidth * kHeight), 1.5) << "mean difference";
}

} // namespace
