#include "platform/graphics/sprite.h"
#include "platform/render/texel_store.h"
#include "platform/render/texture_cache.h"
#include "support/forged_png.h"
#include "support/log_capture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A software renderer and a folder of 16x16 pictures (1 KB each once loaded).
class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() {
        // A writable array rather than a literal, because mkdtemp replaces the X characters in
        // place; the result is then copied into a string that outlives the array.
        char pattern[] = "/tmp/ls-pictures-XXXXXX";
        folder = mkdtemp(pattern);
        target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    ~TextureCacheTest() override {
        // The software renderer draws into the target surface, so it has to go before the surface
        // does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::filesystem::remove_all(folder);
    }

    // Writes the PNG the first time a name is asked for and reuses it afterwards, so equal names
    // give equal paths.
    Texture picture(const std::string& name) const {
        const std::string path = folder + "/" + name + ".png";
        if (!std::filesystem::exists(path)) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
            IMG_SavePNG(s, path.c_str());
            SDL_FreeSurface(s);
        }
        return Texture{path, 16, 16};
    }
    // Frames in which only the given pictures are drawn.
    bool frames(TextureCache& cache, int count, const std::vector<Texture>& drawn) const {
        bool released = false;
        for (int i = 0; i < count; ++i) {
            for (const Texture& t : drawn) {
                EXPECT_NE(cache.get(t), nullptr);
            }
            // endFrame() stands on the left so that it runs in every frame; the other way round,
            // the first release would short-circuit the remaining calls and the cache would stop
            // counting frames.
            released = cache.endFrame() || released;
        }
        return released;
    }

    // 16 x 16 pixels at 4 bytes each: 1024 bytes.
    static constexpr std::size_t kPicture = 16 * 16 * 4;
    std::string folder;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextureCacheTest, BeyondTheBudgetPicturesUndrawnForSecondsGoAndComeBackOnDemand) {
    TextureCache cache(renderer);
    // Room for 2048 bytes, while the three pictures below need 3072.
    cache.setBudget(2 * kPicture);
    const Texture sky = picture("sky"), hills = picture("hills"), figure = picture("figure");
    frames(cache, 1, {sky, hills, figure});
    EXPECT_EQ(cache.bytes(), 3 * kPicture);
    // Over the budget, but every picture was drawn a moment ago: all stay.
    EXPECT_FALSE(frames(cache, 100, {sky, hills}));
    EXPECT_EQ(cache.size(), 3u);
    // Some seconds later the one left undrawn goes, and only it.
    EXPECT_TRUE(frames(cache, 50, {sky, hills}));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), 2 * kPicture);
    // Drawn again, it is loaded again, its coverage with it.
    SDL_Texture* back = cache.get(figure);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(cache.coverageOf(back), nullptr);
    EXPECT_TRUE(cache.coverageOf(back)->opaque);
    // get() loads past the budget instead of making room first, so the total is back at 3072 bytes
    // against 2048.
    EXPECT_EQ(cache.bytes(), 3 * kPicture);
}

TEST_F(TextureCacheTest, WithinTheBudgetNothingGoesHoweverLongUndrawn) {
    TextureCache cache(renderer);
    cache.setBudget(2 * kPicture);
    // Two pictures fill the budget exactly, 2048 of 2048 bytes, so this also pins that reaching
    // the limit does not count as exceeding it.
    frames(cache, 1, {picture("menu"), picture("icons")});
    EXPECT_FALSE(frames(cache, 1000, {}));
    EXPECT_EQ(cache.size(), 2u);
}

// 8x80, read in several bands: transparent but for a column in the middle, with rows 30 to 66
// opaque across the whole width and one faint pixel low down.
SDL_Surface* tallPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 80; ++y) {
        // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 8; ++x) {
            const bool opaque = (y >= 30 && y <= 66) || (y >= 10 && y < 70 && x >= 2 && x <= 5);
            // Red grows with x (at most 210) and blue with y (at most 237). Both fit their byte,
            // so no two opaque pixels are alike and a shifted or repeated row shows up in the
            // comparison.
            const Uint32 colour = static_cast<Uint32>(x * 30) << 16 | static_cast<Uint32>(y * 3);
            row[x] = opaque ? 0xff000000u | colour : 0;
        }
    }
    // Alpha 1 at x 7, y 75: barely visible, yet it must stretch the covered area down to row 75.
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + 75 * s->pitch)[7] = 0x01102030u;
    return s;
}

// Compares row by row because the two pitches may differ and padding bytes mean nothing. Both
// surfaces need the same 4-byte format, and b must be at least as large as a.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// The pixels and coverage of a picture taller than a band of decoding, on its way to a renderer
// alone, or kept for our rasteriser alone (the renderer holding no second copy).
TEST_F(TextureCacheTest, APictureDecodedInBandsKeepsEveryPixelAndItsCoverage) {
    SDL_Surface* source = tallPicture();
    const std::string path = folder + "/tall.png";
    ASSERT_EQ(IMG_SavePNG(source, path.c_str()), 0);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 8, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* drawing = SDL_CreateSoftwareRenderer(canvas);
    TexelStore texels;
    // The cast gives both list elements the same type, without which the loop's list could not be
    // deduced.
    for (TexelStore* store : {static_cast<TexelStore*>(nullptr), &texels}) {
        SCOPED_TRACE(store ? "with texels" : "to the renderer alone");
        // Made anew for each pass and gone at its end, so the cache never outlives the renderer
        // destroyed after the loop.
        TextureCache cache(drawing, store);
        SDL_Texture* texture = cache.get(Texture{path, 8, 80});
        ASSERT_NE(texture, nullptr);
        const TextureCache::Coverage* c = cache.coverageOf(texture);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->opaque);
        // The far edges are exclusive: the column starts at row 10 and the faint pixel in row 75
        // gives 76, while the full-width rows give 0 to 8 across.
        EXPECT_EQ((std::vector{c->x0, c->y0, c->x1, c->y1}), (std::vector{0, 10, 8, 76}));
        // Just the full-width rows 30 to 66 count here, again with an exclusive end, 67; the
        // column's rows have transparent sides.
        EXPECT_EQ(c->opaqueRow0, 30);
        EXPECT_EQ(c->opaqueRow1, 67);
        EXPECT_EQ((std::vector{c->width, c->height}), (std::vector{8, 80}));
        if (store) {
            ASSERT_NE(store->find(texture), nullptr);
            EXPECT_TRUE(samePixels(*source, *store->find(texture)->pixels));
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            EXPECT_EQ(w * h, 1) << "the renderer's texture is a handle, not a copy";
            continue;
        }
        // A fill that differs from the picture, copied over with blending off: transparent pixels
        // must overwrite it with zeros. With blending on they would leave the fill showing and the
        // comparison would fail.
        SDL_FillRect(canvas, nullptr, 0xdeadbeefu);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(drawing, texture, nullptr, nullptr);
        // SDL may queue draw commands, so they are flushed before the canvas is read directly.
        SDL_RenderFlush(drawing);
        EXPECT_TRUE(samePixels(*source, *canvas));
    }
    SDL_DestroyRenderer(drawing);
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(source);
}

// A header claiming 65535 x 65535 pixels (16 GB) is refused at once with one warning on every
// path: read in bands, decoded whole into kept pixels, and interlaced, which SDL would decode
// whole.
TEST_F(TextureCacheTest, APictureClaimingTooManyPixelsIsRefusedBeforeItIsMade) {
    for (const bool interlaced : {false, true}) {
        const std::string path = folder + "/huge.png";
        std::ofstream(path, std::ios::binary) << testsupport::pngClaiming(65535, 65535, interlaced);
        TexelStore texels;
        for (TexelStore* store : {static_cast<TexelStore*>(nullptr), &texels}) {
            testsupport::LogCapture log;
            TextureCache cache(renderer, store);
            EXPECT_EQ(cache.get(Texture{path, 65535, 65535}), nullptr);
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "65535x65535 pixels, more than 8192"))
                << log.lines()[0].text;
            EXPECT_EQ(cache.bytes(), 0u);
        }
    }
}

TEST_F(TextureCacheTest, ADamagedPictureIsRefusedOnceAndNotRetried) {
    const std::string path = folder + "/damaged.png";
    SDL_Surface* source = tallPicture();
    IMG_SavePNG(source, path.c_str());
    SDL_FreeSurface(source);
    // A PNG closes with a 12-byte end chunk, so losing 30 bytes also cuts into what stands before
    // it, while the header still reads well.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 30);
    TextureCache cache(renderer);
    EXPECT_EQ(cache.get(Texture{path, 8, 80}), nullptr);
    EXPECT_EQ(cache.get(Texture{path, 8, 80}), nullptr);
    // The refused picture must leave neither an entry nor bytes charged to the budget.
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

} // namespace
