#include "platform/render/span_rasteriser.h"
#include "platform/render/texel_store.h"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;

SurfacePtr argbSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

Uint32& pixelOf(SDL_Surface& s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
}

// The same triangles drawn by SDL's software renderer and by the span rasteriser, each on its
// own copy of a noisy canvas, so that every blend shows in the result.
class SpanRasteriserTest : public testing::Test {
protected:
    SpanRasteriserTest() {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixelOf(*ours, x, y) = pixelOf(*sdls, x, y) = static_cast<Uint32>(random());
            }
        }
        // Texels of every alpha, fully transparent and fully opaque ones among them.
        SurfacePtr picture = argbSurface(7, 5);
        for (int y = 0; y < picture->h; ++y) {
            for (int x = 0; x < picture->w; ++x) {
                const Uint32 alpha = (x + y) % 3 == 0 ? 0 : (x + y) % 3 == 1 ? 255 : random() & 255;
                pixelOf(*picture, x, y) = (alpha << 24) | (random() & 0xffffff);
            }
        }
        texture = SDL_CreateTextureFromSurface(renderer, picture.get());
        texels.keep(texture, std::move(picture));
    }
    ~SpanRasteriserTest() override {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
    }

    Uint32 random() { return static_cast<Uint32>(engine()); }
    float any(float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(engine);
    }
    SDL_Color anyColour() {
        const Uint32 c = random();
        const Uint8 alpha = c % 5 == 0 ? 255 : c % 5 == 1 ? 0 : static_cast<Uint8>(c >> 24);
        return {static_cast<Uint8>(c), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c >> 16),
                alpha};
    }

    // SDL draws the run in one call, or, when asked, each triangle or quad in a call of its own,
    // which keeps its pass over the geometry from joining them.
    void draw(const TriangleRun& run, const std::optional<SDL_Rect>& clip, int indicesPerCall = 0) {
        rasteriser.setClip(clip);
        rasteriser.drawTriangles(run);
        rasteriser.setClip(std::nullopt);
        SDL_RenderSetClipRect(renderer, clip ? &*clip : nullptr);
        const SDL_BlendMode mode = run.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetRenderDrawBlendMode(renderer, mode);
        const int step = indicesPerCall > 0 ? indicesPerCall : run.indexCount;
        for (int i = 0; i + step <= run.indexCount; i += step) {
            SDL_RenderGeometry(renderer, run.texture, run.vertices, run.vertexCount,
                               run.indices + i, step);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
    }

    // Kinds: textured (1), blended (2), one colour (4), clipped (8).
    void drawKind(int kind, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount, int indicesPerCall = 0) {
        TriangleRun run;
        run.texture = kind & 1 ? texture : nullptr;
        run.blend = kind & 2;
        run.vertices = vertices;
        run.vertexCount = vertexCount;
        run.indices = indices;
        run.indexCount = indexCount;
        const SDL_Rect clip{static_cast<int>(any(0, 60)), static_cast<int>(any(0, 40)),
                            static_cast<int>(any(10, 100)), static_cast<int>(any(10, 60))};
        draw(run, kind & 8 ? std::optional<SDL_Rect>(clip) : std::nullopt, indicesPerCall);
    }

    int differingPixels() {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 a = pixelOf(*ours, x, y);
                const Uint32 b = pixelOf(*sdls, x, y);
                if (a != b && differing++ < 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << a
                                  << " against SDL's " << b;
                }
            }
        }
        return differing;
    }

    std::mt19937 engine{17};
    SurfacePtr ours = argbSurface(kWidth, kHeight);
    SurfacePtr sdls = argbSurface(kWidth, kHeight);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls.get());
    SDL_Texture* texture = nullptr;
    TexelStore texels;
    SpanRasteriser rasteriser{*ours, texels};
};

// Every kind of triangle: textured or not, blended or not, one colour or three, clipped or not,
// corners on and off the canvas and between pixels, in either winding.
TEST_F(SpanRasteriserTest, RandomTrianglesMatchSdlsSoftwareRenderer) {
    for (int kind = 0; kind < 16; ++kind) {
        for (int n = 0; n < 40; ++n) {
            SDL_Vertex v[3];
            const SDL_Color colour = anyColour();
            for (SDL_Vertex& corner : v) {
                corner.position = {any(-30, kWidth + 30), any(-30, kHeight + 30)};
                corner.color = kind & 4 ? colour : anyColour();
                corner.tex_coord = {any(0, 1), any(0, 1)};
            }
            const int indices[] = {0, 1, 2};
            drawKind(kind, v, 3, indices, 3);
        }
        ASSERT_EQ(differingPixels(), 0) << "kind " << kind;
    }
}

// Quads as meshes lay them out (bottom-left, top-left, top-right; top-right, bottom-right,
// bottom-left), upright with the picture along their sides (drawn as rectangles) or with it
// askew, of every kind as above.
TEST_F(SpanRasteriserTest, RandomQuadsMatchSdlsSoftwareRenderer) {
    for (int kind = 0; kind < 16; ++kind) {
        for (int n = 0; n < 30; ++n) {
            const float x0 = any(-20, kWidth);
            const float y0 = any(-20, kHeight);
            const float x1 = x0 + any(0, 90);
            const float y1 = y0 + any(0, 70);
            // Any part of the picture, mirrored or not; now and then its corners are shuffled.
            const float u0 = any(0, 1), u1 = any(0, 1), v0 = any(0, 1), v1 = any(0, 1);
            const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
            const SDL_FPoint at[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
            const bool askew = n % 5 == 4;
            const SDL_Color colour = anyColour();
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                v[k].position = at[k];
                v[k].tex_coord = uv[askew ? (k + 1) % 4 : k];
                v[k].color = kind & 4 ? colour : anyColour();
            }
            const int indices[] = {0, 1, 2, 2, 3, 0};
            drawKind(kind, v, 4, indices, 6);
        }
        ASSERT_EQ(differingPixels(), 0) << "kind " << kind;
    }
}

// Slivers as lines and filled shapes are cut into: a few pixels wide or less, standing or lying,
// so that snapping to whole pixels folds some of them flat or turns them around.
TEST_F(SpanRasteriserTest, SliversMatchSdlsSoftwareRenderer) {
    for (int kind = 0; kind < 16; ++kind) {
        for (int n = 0; n < 60; ++n) {
            const bool lying = n % 2 == 1;
            const float x = any(-5, kWidth + 5);
            const float y = any(-5, kHeight + 5);
            const float across[3] = {0, any(-4, 4), any(-9, 9)};
            const float along[3] = {0, any(-40, 40), any(-40, 40)};
            SDL_Vertex v[3];
            const SDL_Color colour = anyColour();
            for (int k = 0; k < 3; ++k) {
                v[k].position = lying ? SDL_FPoint{x + along[k], y + across[k]}
                                      : SDL_FPoint{x + across[k], y + along[k]};
                v[k].color = kind & 4 ? colour : anyColour();
                v[k].tex_coord = {any(0, 1), any(0, 1)};
            }
            const int indices[] = {0, 1, 2};
            drawKind(kind, v, 3, indices, 3);
        }
        ASSERT_EQ(differingPixels(), 0) << "kind " << kind;
    }
}

// Discs and rounded ends as fans of thin triangles around a centre between pixels, drawn as one
// run: each pixel as drawing the triangles one by one gives it, blended once, where snapping
// folds some triangles flat or turns them around.
TEST_F(SpanRasteriserTest, FansOfSliversMatchTheirTrianglesDrawnOneByOne) {
    for (int kind = 0; kind < 16; ++kind) {
        for (int n = 0; n < 6; ++n) {
            const SDL_FPoint centre{any(10, kWidth - 10), any(10, kHeight - 10)};
            const float radius = any(2, 45);
            const int slices = n % 2 == 0 ? 64 : 13;
            std::vector<SDL_Vertex> v(1);
            v[0].position = centre;
            v[0].color = anyColour();
            v[0].tex_coord = {0.5f, 0.5f};
            std::vector<int> indices;
            for (int k = 0; k <= slices; ++k) {
                const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(slices);
                SDL_Vertex& rim = v.emplace_back();
                rim.position = {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
                rim.color = kind & 4 ? v[0].color : anyColour();
                rim.tex_coord = {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
                if (k > 0) {
                    indices.insert(indices.end(), {0, k, k + 1});
                }
            }
            drawKind(kind, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()), 3);
        }
        ASSERT_EQ(differingPixels(), 0) << "kind " << kind;
    }
}

// Triangles of one colour in one run that overlap, wide and thin: where two cover a pixel it is
// blended twice, as drawing them one by one does.
TEST_F(SpanRasteriserTest, OverlappingTrianglesOfOneColourMatchThemDrawnOneByOne) {
    for (const int kind : {4, 6, 12, 14}) {
        std::vector<SDL_Vertex> v;
        std::vector<int> indices;
        const SDL_Color colour{200, 120, 40, 100};
        for (int n = 0; n < 40; ++n) {
            const float x = any(0, kWidth);
            const float y = any(0, kHeight);
            const float reach = n % 2 == 0 ? 40 : 6;
            for (int k = 0; k < 3; ++k) {
                indices.push_back(static_cast<int>(v.size()));
                v.push_back({{x + any(-reach, reach), y + any(-reach, reach)}, colour, {0, 0}});
            }
        }
        drawKind(kind, v.data(), static_cast<int>(v.size()), indices.data(),
                 static_cast<int>(indices.size()), 3);
        ASSERT_EQ(differingPixels(), 0) << "kind " << kind;
    }
}

// A run that draws a dozen sprites of one picture again and again at one size, as a screen of
// figures or raindrops does: rows read before are read again, and more sprites than any keeping
// of rows holds come and go.
TEST_F(SpanRasteriserTest, RunsRepeatingSpritesMatchSdlsSoftwareRenderer) {
    for (int kind = 0; kind < 16; ++kind) {
        std::vector<SDL_Vertex> v;
        std::vector<int> indices;
        const SDL_Color colour = kind & 4 ? SDL_Color{255, 255, 255, 255} : anyColour();
        for (int n = 0; n < 48; ++n) {
            const int sprite = n % 12;
            const float u0 = static_cast<float>(sprite % 4) / 7;
            const float v0 = static_cast<float>(sprite / 4) / 5;
            const float u1 = u0 + 3.0f / 7;
            const float v1 = v0 + 2.0f / 5;
            const float x0 = static_cast<float>(n % 8 * 19) + 0.5f;
            const float y0 = static_cast<float>(n / 8 * 15) + 0.25f;
            const SDL_FPoint uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
            const SDL_FPoint at[4] = {{x0, y0 + 13}, {x0, y0}, {x0 + 17, y0}, {x0 + 17, y0 + 13}};
            const int first = static_cast<int>(v.size());
            for (int k = 0; k < 4; ++k) {
                v.push_back({at[k], colour, uv[k]});
            }
            for (const int k : {0, 1, 2, 2, 3, 0}) {
                indices.push_back(first + k);
            }
        }
        drawKind(kind | 1, v.data(), static_cast<int>(v.size()), indices.data(),
                 static_cast<int>(indices.size()), 6);
        ASSERT_EQ(differingPixels(), 0) << "kind " << kind;
    }
}

} // namespace
