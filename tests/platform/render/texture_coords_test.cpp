#include "platform/render/texture_coords.h"

#include "platform/graphics/image.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/sprite_sheet.h"
#include "platform/scene/node.h"
#include "render_fixture.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The texel a software rasteriser takes a texture coordinate's corner to: coordinate times
// size, cut toward zero.
std::int64_t texelOf(float coord, int size) {
    return static_cast<std::int64_t>(coord * static_cast<float>(size));
}

struct TexelRange {
    std::int64_t x0, y0, x1, y1;
    friend bool operator==(const TexelRange&, const TexelRange&) = default;
};

std::string describe(const TexelRange& r) {
    return "(" + std::to_string(r.x0) + ", " + std::to_string(r.y0) + ")-(" + std::to_string(r.x1) +
           ", " + std::to_string(r.y1) + ")";
}

// The texels the corners of an image of the frame, at the frame's own size, are taken to.
TexelRange texelsOf(const Sprite& frame) {
    Node node;
    node.sizeDelta = {frame.rect.width, frame.rect.height};
    Image& image = node.addComponent<Image>();
    image.sprite = std::make_shared<Sprite>(frame);
    MeshData mesh;
    image.populateMesh(mesh);
    const SDL_Point size{frame.texture->width, frame.texture->height};
    TexelRange range{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const UIVertex& v : mesh.vertices) {
        const SDL_FPoint coord = textureCoordinate(v.uv, size);
        const std::int64_t x = texelOf(coord.x, size.x);
        const std::int64_t y = texelOf(coord.y, size.y);
        range = {std::min(range.x0, x), std::min(range.y0, y), std::max(range.x1, x),
                 std::max(range.y1, y)};
    }
    return range;
}

// Every frame of the baked sheets maps to exactly its rectangle of the atlas: float texture
// coordinates cut to texels neither take in the row or column beside it nor leave out its last.
TEST(TextureCoordinates, EveryBakedFrameMapsToExactlyItsRectangle) {
    const char* assets = std::getenv("LS_ASSETS");
    const std::filesystem::path sprites =
        std::filesystem::path(assets ? assets : "assets") / "sprites";
    int checked = 0;
    std::vector<std::string> wrong;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const auto table =
            nlohmann::ordered_json::parse(std::ifstream(entry.path()), nullptr, false);
        const auto sheet = parseSpriteSheet(table, "");
        ASSERT_TRUE(sheet) << entry.path();
        for (const auto& [name, record] : table["frames"].items()) {
            const SheetFrame* frame = sheet->find(name);
            ASSERT_NE(frame, nullptr) << name;
            const auto& f = record["frame"];
            // The table's rectangle counts from the atlas's top-left, as texels do.
            const TexelRange exact{f["x"], f["y"], f["x"].get<int>() + f["w"].get<int>(),
                                   f["y"].get<int>() + f["h"].get<int>()};
            const TexelRange mapped = texelsOf(*frame->sprite);
            if (!(mapped == exact)) {
                wrong.push_back(entry.path().filename().string() + " \"" + name + "\" maps to " +
                                describe(mapped) + " for " + describe(exact));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no baked sheet under " << sprites;
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << checked << " frames, the first "
                               << wrong.front();
}

// Coordinates inside a texel, placed there on purpose (scrolled pictures, lines along a
// texture), stay where they are; those on an edge are turned top-down only.
TEST(TextureCoordinates, OnlyCoordinatesOnATexelEdgeMove) {
    const struct {
        Vec2 uv;
        SDL_Point size;
        SDL_FPoint expected;
    } cases[] = {
        {{0.3f / 64, 0.5f}, {64, 64}, {0.3f / 64, 0.5f}},
        {{0.25f, 0.75f}, {0, 0}, {0.25f, 0.25f}},
        {{0, 1}, {37, 91}, {0, 0}},
        {{1, 0}, {37, 91}, {1, 1}},
    };
    for (const auto& c : cases) {
        const SDL_FPoint coord = textureCoordinate(c.uv, c.size);
        EXPECT_FLOAT_EQ(coord.x, c.expected.x);
        EXPECT_FLOAT_EQ(coord.y, c.expected.y);
    }
}

using FrameEdgeTest = rendertest::RenderTest;

// The middle row of a three-row atlas is where float arithmetic puts the frame's top a hair
// above its texel edge: drawn over the whole screen, the frame shows its own row alone, not the
// row above.
TEST_F(FrameEdgeTest, AFrameDrawnLargeShowsNoRowBesideIt) {
    const std::string path = dataDir() + "/rows.png";
    SurfacePtr rows(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int y = 0; y < 3; ++y) {
        const SDL_Rect row{0, y, 4, 1};
        const SDL_Color c = colours[y];
        SDL_FillRect(rows.get(), &row, SDL_MapRGBA(rows->format, c.r, c.g, c.b, c.a));
    }
    ASSERT_EQ(IMG_SavePNG(rows.get(), path.c_str()), 0);
    auto middle = std::make_shared<Sprite>();
    middle->texture = std::make_shared<Texture>(Texture{path, 4, 3});
    middle->rect = {0, 1, 4, 1};
    image(root(), "middle", {0, 0}, {1280, 800}).sprite = middle;
    render();
    int notGreen = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const SDL_Color c = at(x, y);
            notGreen += !(c.r == 0 && c.g == 255 && c.b == 0);
        }
    }
    EXPECT_EQ(notGreen, 0);
}

} // namespace
