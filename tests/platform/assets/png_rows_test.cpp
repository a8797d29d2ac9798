/*
 * Checks the reader that decodes a PNG a few rows at a time into a buffer the caller owns. Small
 * pictures are written with SDL, read back in bands and compared byte for byte with SDL_image's
 * own decoding. Other tests give it forged headers, a text file, a shortened picture and requests
 * for too many rows, and expect a refusal with a reason. The reader keeps its place between calls,
 * so rows come in order from the top.
 */
#include "platform/assets/png_rows.h"
#include "support/forged_png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

class PngRowsTest : public ::testing::Test {
protected:
    PngRowsTest() {
        // mkdtemp writes the name it chose over the X's, so this must be a writable array. Each
        // test gets a folder of its own and cannot meet another's files.
        char pattern[] = "/tmp/ls-png-rows-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~PngRowsTest() override { std::filesystem::remove_all(folder); }

    // A 5x7 picture in the given format whose every pixel differs, written as a PNG.
    std::string write(const std::string& name, Uint32 format) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 7, 32, SDL_PIXELFORMAT_RGBA32);
        auto* pixels = static_cast<Uint8*>(s->pixels);
        // 35 pixels of 4 bytes are 140 values. As 37 is odd, i * 37 + 11 does not repeat modulo
        // 256 within them, so a swapped channel, pixel or row shows up.
        for (int i = 0; i < 5 * 7 * 4; ++i) {
            pixels[i] = static_cast<Uint8>(i * 37 + 11);
        }
        SDL_Surface* saved = s;
        // The palette picture is drawn by hand: (x + y) % 4 uses all four colours, one of them
        // fully transparent, so transparency held in a palette is covered too.
        if (format == SDL_PIXELFORMAT_INDEX8) {
            saved = SDL_CreateRGBSurfaceWithFormat(0, 5, 7, 8, format);
            SDL_Color colours[4] = {
                {10, 20, 30, 255}, {200, 0, 90, 255}, {1, 2, 3, 0}, {9, 9, 9, 255}};
            SDL_SetPaletteColors(saved->format->palette, colours, 0, 4);
            for (int y = 0; y < 7; ++y) {
                for (int x = 0; x < 5; ++x) {
                    // Steps by the pitch, because a row of 5 one-byte pixels may be padded in
                    // memory.
                    static_cast<Uint8*>(saved->pixels)[y * saved->pitch + x] =
                        static_cast<Uint8>((x + y) % 4);
                }
            }
        } else if (format != SDL_PIXELFORMAT_RGBA32) {
            saved = SDL_ConvertSurfaceFormat(s, format, 0);
        }
        const std::string path = folder + "/" + name + ".png";
        IMG_SavePNG(saved, path.c_str());
        // For RGBA32 both pointers name the same surface, which must be freed only once.
        if (saved != s) {
            SDL_FreeSurface(saved);
        }
        SDL_FreeSurface(s);
        return path;
    }

    std::string folder;
};

// Pairs the byte order asked of the reader with the SDL format that must hold the same bytes.
// RGBA32 names an order in memory, while ARGB8888 names a packed 32-bit value whose byte order
// depends on the machine.
struct Case {
    Uint32 fileFormat;
    PngRows::Order order;
    Uint32 surfaceFormat;
};

// Read in uneven bands, every kind of PNG comes out as SDL's own decoder has it, in either order.
TEST_F(PngRowsTest, BandsOfEveryKindOfPngMatchSdlsDecoding) {
    const Case cases[] = {
        {SDL_PIXELFORMAT_RGBA32, PngRows::Order::Rgba, SDL_PIXELFORMAT_RGBA32},
        {SDL_PIXELFORMAT_RGBA32, PngRows::Order::Argb, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_RGB24, PngRows::Order::Rgba, SDL_PIXELFORMAT_RGBA32},
        {SDL_PIXELFORMAT_RGB24, PngRows::Order::Argb, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_INDEX8, PngRows::Order::Argb, SDL_PIXELFORMAT_ARGB8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(c.fileFormat) + std::string(" as ") +
                     SDL_GetPixelFormatName(c.surfaceFormat));
        const std::string path = write("picture", c.fileFormat);
        SDL_Surface* decoded = IMG_Load(path.c_str());
        ASSERT_NE(decoded, nullptr);
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(decoded, c.surfaceFormat, 0);
        SDL_FreeSurface(decoded);

        std::string error;
        auto rows = PngRows::open(path, c.order, error);
        ASSERT_NE(rows, nullptr) << error;
        ASSERT_EQ(rows->width(), 5);
        ASSERT_EQ(rows->height(), 7);
        std::vector<Uint8> pixels(5 * 4 * 7);
        // Starts at rows 0, 3 and 6, so the bands are 3, 3 and 1 rows high. A row is 5 pixels of 4
        // bytes, hence the 20.
        for (int y = 0; y < 7; y += 3) {
            ASSERT_TRUE(rows->read(pixels.data() + y * 20, std::min(3, 7 - y), 20))
                << rows->error();
        }
        // Compared row by row, since SDL's surface may have padding after the 20 bytes that count.
        for (int y = 0; y < 7; ++y) {
            EXPECT_EQ(std::memcmp(pixels.data() + y * 20,
                                  static_cast<Uint8*>(expected->pixels) + y * expected->pitch, 20),
                      0)
                << "row " << y;
        }
        SDL_FreeSurface(expected);
    }
}

// A damaged header is refused on what it claims, before anything is made for it, whether its rows
// come in order or interlaced.
TEST_F(PngRowsTest, AHeaderClaimingMoreThanTheMostPixelsASideIsRefused) {
    struct Claim {
        std::uint32_t width, height;
        bool interlaced;
    };
    // 8193x1 and 1x8193 cover few pixels but are one over on a single side, so the limit holds for
    // each side and not for the area.
    for (const Claim claim : {Claim{65535, 65535, false}, Claim{65535, 65535, true},
                              Claim{8193, 1, false}, Claim{1, 8193, false}}) {
        const std::string path = folder + "/claim.png";
        // The unnamed stream closes at the end of the statement, so the file is complete before it
        // is opened for reading.
        std::ofstream(path, std::ios::binary)
            << testsupport::pngClaiming(claim.width, claim.height, claim.interlaced);
        std::string error;
        // Starts as a different reason, so TooLarge below must have been set by open().
        PngRows::Refusal refusal = PngRows::Refusal::Damaged;
        EXPECT_EQ(PngRows::open(path, PngRows::Order::Rgba, error, &refusal), nullptr);
        EXPECT_EQ(refusal, PngRows::Refusal::TooLarge);
        EXPECT_NE(error.find(std::to_string(claim.width) + "x" + std::to_string(claim.height)),
                  std::string::npos)
            << error;
    }
    const std::string path = folder + "/widest.png";
    std::ofstream(path, std::ios::binary) << testsupport::pngClaiming(8192, 1, false);
    std::string error;
    // 8192 itself is allowed. Only opening is tested; no rows are read from this forged file.
    auto widest = PngRows::open(path, PngRows::Order::Rgba, error);
    ASSERT_NE(widest, nullptr) << "8192 a side is still a picture: " << error;
    EXPECT_EQ(widest->width(), 8192);
}

TEST_F(PngRowsTest, MissingForeignTruncatedAndOverreadFilesAreRefusedWithAReason) {
    std::string error;
    EXPECT_EQ(PngRows::open(folder + "/none.png", PngRows::Order::Rgba, error), nullptr);
    EXPECT_FALSE(error.empty());

    const std::string text = folder + "/text.png";
    std::ofstream(text) << "not a picture at all";
    // Emptied so that the message checked below cannot be left over from the missing file.
    error.clear();
    EXPECT_EQ(PngRows::open(text, PngRows::Order::Rgba, error), nullptr);
    EXPECT_EQ(error, "not a PNG file");

    // Cut off in the middle of its pixel data: opens, then fails on the rows that are not there.
    const std::string whole = write("whole", SDL_PIXELFORMAT_RGBA32);
    const auto size = std::filesystem::file_size(whole);
    // A PNG ends with a 12-byte end chunk, and the chunk before it with a 4-byte checksum, so
    // taking off 40 bytes reaches into the compressed pixels.
    std::filesystem::resize_file(whole, size - 40);
    auto cut = PngRows::open(whole, PngRows::Order::Rgba, error);
    ASSERT_NE(cut, nullptr) << error;
    std::vector<Uint8> pixels(5 * 4 * 7);
    EXPECT_FALSE(cut->read(pixels.data(), 7, 20));
    EXPECT_FALSE(cut->error().empty());

    auto rows = PngRows::open(write("short", SDL_PIXELFORMAT_RGBA32), PngRows::Order::Rgba, error);
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->read(pixels.data(), 5, 20));
    // Five of the seven rows are used, so three more are refused. The refusal uses up none, and
    // the last two can still be read.
    EXPECT_FALSE(rows->read(pixels.data(), 3, 20));
    EXPECT_TRUE(rows->read(pixels.data(), 2, 20));
}

} // namespace
