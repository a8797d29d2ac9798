#include "platform/graphics/sprite.h"
#include "platform/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// A software renderer and a folder of 16x16 pictures (1 KB each once loaded).
class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() {
        char pattern[] = "/tmp/ls-pictures-XXXXXX";
        folder = mkdtemp(pattern);
        target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    ~TextureCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        std::filesystem::remove_all(folder);
    }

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
            released = cache.endFrame() || released;
        }
        return released;
    }

    static constexpr std::size_t kPicture = 16 * 16 * 4;
    std::string folder;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextureCacheTest, BeyondTheBudgetPicturesUndrawnForSecondsGoAndComeBackOnDemand) {
    TextureCache cache(renderer);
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
    EXPECT_EQ(cache.bytes(), 3 * kPicture);
}

TEST_F(TextureCacheTest, WithinTheBudgetNothingGoesHoweverLongUndrawn) {
    TextureCache cache(renderer);
    cache.setBudget(2 * kPicture);
    frames(cache, 1, {picture("menu"), picture("icons")});
    EXPECT_FALSE(frames(cache, 1000, {}));
    EXPECT_EQ(cache.size(), 2u);
}

} // namespace
