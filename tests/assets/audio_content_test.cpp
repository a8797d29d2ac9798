#include "baked_assets.h"
#include "loudness.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050; // the rate every clip is baked at, so decoding resamples nothing

// Decodes clips through SDL_mixer, as the game does, into mono floats at the baked rate.
class BakedAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<float> decode(const std::string& path) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            return {};
        }
        std::vector<float> samples(chunk->alen / sizeof(float));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }

    // Every clip of a folder under audio/, with the loudness it is baked to.
    static std::vector<std::string> clips(const std::string& folder) {
        std::vector<std::string> found;
        const std::filesystem::path dir = baked::root() + "/audio/" + folder;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".ogg") {
                found.push_back(entry.path().string());
            }
        }
        return found;
    }
};

TEST_F(BakedAudio, EveryClipDecodesAndSitsAtItsLoudnessWithoutClipping) {
    // Voices over effects over music; a clip may come out a little under, never over.
    struct Kind {
        const char* folder;
        double target;
    };
    constexpr double kCeiling = 1.0;   // LU over the target
    constexpr double kShortfall = 2.0; // LU under it before a clip is too quiet to carry
    for (const Kind kind : {Kind{"voices", -16}, Kind{"sfx", -23}, Kind{"music", -26}}) {
        const auto paths = clips(kind.folder);
        ASSERT_FALSE(paths.empty()) << kind.folder;
        for (const auto& path : paths) {
            SCOPED_TRACE(path);
            const std::vector<float> samples = decode(path);
            ASSERT_FALSE(samples.empty()) << Mix_GetError();
            const double lufs = loudness::integrated(samples, kRate);
            EXPECT_LE(lufs, kind.target + kCeiling);
            EXPECT_GE(lufs, kind.target - kShortfall);
            float peak = 0;
            for (float s : samples) {
                peak = std::max(peak, std::abs(s));
            }
            EXPECT_LT(peak, 1.0f) << "full scale reached";
        }
    }
}

TEST_F(BakedAudio, TheMusicLoopsWithoutAJumpInLevelOrWaveform) {
    const auto music = decode(baked::root() + "/audio/music/music_main.ogg");
    ASSERT_GT(music.size(), static_cast<std::size_t>(kRate));
    const std::size_t window = kRate / 4;
    const double end = loudness::level(music, music.size() - window, music.size());
    const double start = loudness::level(music, 0, window);
    EXPECT_NEAR(end, start, 3.0) << "level over the last and the first quarter second";

    // Across the seam the waveform moves no more than it does between neighbouring samples on
    // either side of it: a cut would show as a click.
    const std::size_t around = kRate / 100;
    double nearbyStep = 0;
    for (std::size_t i = 1; i < around; ++i) {
        nearbyStep = std::max(
            {nearbyStep, std::abs(static_cast<double>(music[i] - music[i - 1])),
             std::abs(static_cast<double>(music[music.size() - i] - music[music.size() - i - 1]))});
    }
    EXPECT_LE(std::abs(music.front() - music.back()), 2 * nearbyStep);
}

} // namespace
