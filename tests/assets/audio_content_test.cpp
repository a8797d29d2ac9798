#include "baked_assets.h"
#include "loudness.h"

#include "audio/SSoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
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

// The weather loops by clip name, and the volume the weather player gives them.
struct WeatherLoops {
    std::set<std::string> names;
    double volume = 1;
};

WeatherLoops weatherLoops() {
    const nlohmann::json sounds = baked::json("banks/effects.json")["sounds"];
    const nlohmann::json player =
        baked::json("banks/effect_players.json")["players"]["weatherSounds"];
    WeatherLoops loops;
    loops.volume = player.value("Volumen", 1.0);
    for (const int index : player["soundIndex"]) {
        loops.names.insert(sounds.at(index)["name"].get<std::string>());
    }
    return loops;
}

std::string stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

double decibels(double gain) {
    return 20 * std::log10(gain);
}

TEST_F(BakedAudio, EveryClipDecodesAndSitsAtItsLoudnessWithoutClipping) {
    // Voices over effects over music, and the weather beds under all of them; a clip may come out
    // a little under its target, never over.
    constexpr double kCeiling = 1.0;   // LU over the target
    constexpr double kShortfall = 2.0; // LU under it before a clip is too quiet to carry
    const WeatherLoops weather = weatherLoops();
    const auto target = [&](const std::string& folder, const std::string& path) {
        if (folder == "sfx") {
            return weather.names.contains(stem(path)) ? -28.0 : -23.0;
        }
        return folder == "voices" ? -16.0 : -26.0;
    };
    for (const std::string folder : {"voices", "sfx", "music"}) {
        const auto paths = clips(folder);
        ASSERT_FALSE(paths.empty()) << folder;
        for (const auto& path : paths) {
            SCOPED_TRACE(path);
            const std::vector<float> samples = decode(path);
            ASSERT_FALSE(samples.empty()) << Mix_GetError();
            const double lufs = loudness::integrated(samples, kRate);
            EXPECT_LE(lufs, target(folder, path) + kCeiling);
            EXPECT_GE(lufs, target(folder, path) - kShortfall);
            EXPECT_LT(peakOf(samples), 1.0f) << "full scale reached";
        }
    }
}

TEST_F(BakedAudio, EveryLoopRunsOnWithoutAJumpInLevelOrWaveform) {
    std::vector<std::string> loops = clips("music");
    for (const auto& name : weatherLoops().names) {
        loops.push_back(baked::root() + "/audio/sfx/" + name + ".ogg");
    }
    for (const auto& path : loops) {
        SCOPED_TRACE(path);
        const auto loop = decode(path);
        ASSERT_GT(loop.size(), static_cast<std::size_t>(kRate));
        const std::size_t window = kRate / 4;
        const double end = loudness::level(loop, loop.size() - window, loop.size());
        const double start = loudness::level(loop, 0, window);
        EXPECT_NEAR(end, start, 3.0) << "level over the last and the first quarter second";

        // Across the seam the waveform moves no more than it does between neighbouring samples
        // on either side of it: a cut would show as a click.
        const std::size_t around = kRate / 100;
        double nearbyStep = 0;
        for (std::size_t i = 1; i < around; ++i) {
            nearbyStep = std::max(
                {nearbyStep, std::abs(static_cast<double>(loop[i] - loop[i - 1])),
                 std::abs(static_cast<double>(loop[loop.size() - i] - loop[loop.size() - i - 1]))});
        }
        EXPECT_LE(std::abs(loop.front() - loop.back()), 2 * nearbyStep);
    }
}

TEST_F(BakedAudio, TheFourWeathersSoundAboutAsLoudAsEachOther) {
    // A bed is heard as a whole, its pauses included: a loop of sparse calls over near silence
    // sounds quiet however loud each call is. Over the whole loop and over its quietest 3 s,
    // no weather stands more than 3 LU from another.
    constexpr double kSpread = 3.0; // LU
    std::vector<double> whole, quietest;
    for (const auto& name : weatherLoops().names) {
        const auto loop = decode(baked::root() + "/audio/sfx/" + name + ".ogg");
        whole.push_back(loudness::ungated(loop, kRate));
        quietest.push_back(loudness::quietest(loop, kRate, 3.0));
    }
    ASSERT_EQ(whole.size(), 4u);
    const auto spread = [](const std::vector<double>& values) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return *high - *low;
    };
    EXPECT_LE(spread(whole), kSpread) << "whole loops";
    EXPECT_LE(spread(quietest), kSpread) << "quietest 3 s";
}

TEST_F(BakedAudio, EveryVoiceStandsClearAboveTheDuckedMusicAndTheWeather) {
    // What can play under a voice at its loudest: the music, ducked, and the loudest weather loop
    // at its player's volume. A small child needs the words well above it (about 10 dB).
    constexpr double kClearance = 10.0; // LU
    constexpr double kStretch = 3.0;    // seconds: a listener's short-term loudness
    const WeatherLoops weather = weatherLoops();
    double duckedMusic = -std::numeric_limits<double>::infinity();
    for (const auto& path : clips("music")) {
        duckedMusic = std::max(duckedMusic, loudness::loudest(decode(path), kRate, kStretch));
    }
    duckedMusic += decibels(SoundManager::SSoundManager::kDuckedMusicGain);
    double loudestWeather = -std::numeric_limits<double>::infinity();
    for (const auto& name : weather.names) {
        const auto loop = decode(baked::root() + "/audio/sfx/" + name + ".ogg");
        loudestWeather = std::max(loudestWeather, loudness::loudest(loop, kRate, kStretch));
    }
    loudestWeather += decibels(weather.volume);
    const double background =
        10 * std::log10(std::pow(10, duckedMusic / 10) + std::pow(10, loudestWeather / 10));

    for (const auto& path : clips("voices")) {
        SCOPED_TRACE(path);
        EXPECT_GE(loudness::integrated(decode(path), kRate) - background, kClearance)
            << "music under a voice at " << duckedMusic << " LUFS, weather at " << loudestWeather;
    }
}

TEST_F(BakedAudio, EveryOneShotStartsAndEndsWithoutAClick) {
    // A clip that starts or stops on a sample far from silence clicks as it does.
    constexpr float kEdge = 0.02f; // -34 dBFS
    const WeatherLoops weather = weatherLoops();
    for (const std::string folder : {"voices", "sfx"}) {
        for (const auto& path : clips(folder)) {
            if (weather.names.contains(stem(path))) {
                continue; // a loop's edges meet each other, not silence
            }
            SCOPED_TRACE(path);
            const auto samples = decode(path);
            ASSERT_FALSE(samples.empty());
            EXPECT_LE(std::abs(samples.front()), kEdge);
            EXPECT_LE(std::abs(samples.back()), kEdge);
        }
    }
}

TEST_F(BakedAudio, NoEffectIsPeakyOrShrill) {
    // At the same loudness, a clip whose peaks stand far above it hits the master limiter hard,
    // and one with much of its power above 5 kHz sounds shrill on a tablet's small speaker.
    constexpr double kMostPeakToLoudness = 16.0; // dB
    constexpr double kMostAbove5kHz = -10.0;     // dB of the clip's power
    const WeatherLoops weather = weatherLoops();
    for (const auto& path : clips("sfx")) {
        if (weather.names.contains(stem(path))) {
            continue; // beds under everything, with the odd far-off call standing out on purpose
        }
        SCOPED_TRACE(path);
        const auto samples = decode(path);
        EXPECT_LE(decibels(peakOf(samples)) - loudness::integrated(samples, kRate),
                  kMostPeakToLoudness);
        EXPECT_LE(loudness::bandAbove(samples, kRate, 5000), kMostAbove5kHz);
    }
}

} // namespace
