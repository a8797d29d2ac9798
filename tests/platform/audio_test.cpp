/*
 * Covers clip loading, the playing time of an AudioSource, the length read from audio files, and
 * the limiter on the final mix. The AudioTest cases share an engine fixture in which time advances
 * by whole frames, so a test sets a source going, runs some frames and asks whether it is still
 * busy. The length and limiter tests need no engine: they pass a path or a block of samples
 * straight to the code.
 */
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/master_limiter.h"
#include "platform/files/files.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;

namespace {

class AudioTest : public testsupport::EngineTest {
protected:
    AudioClipRef makeClip(const std::string& name, float seconds) {
        return testsupport::makeClip(dataDir(), name, seconds);
    }
};

TEST_F(AudioTest, ClipKnowsNameAndLengthFromItsFile) {
    auto clip = makeClip("beep", 0.5f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "beep");
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    // Equality here is between the clip references, so a second copy with the same contents would
    // fail.
    EXPECT_EQ(Assets::instance().clip("beep.wav"), clip) << "loaded once, shared";
    EXPECT_EQ(Assets::instance().clip("missing.ogg"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing.ogg"));
}

TEST_F(AudioTest, OneShotChannelIsBusyForExactlyItsClipLength) {
    auto& source = root().createChild("fx").addComponent<AudioSource>();
    source.clip = makeClip("half", 0.2f);
    frames(1);
    source.play();
    // At 0.04 s a frame, this is 0.16 s of a 0.2 s clip. One more frame brings it exactly to the
    // end.
    frames(4);
    EXPECT_TRUE(source.isPlaying()) << "0.16 s in";
    frames(1);
    EXPECT_FALSE(source.isPlaying()) << "0.2 s in: over";
}

TEST_F(AudioTest, LoopingPlaysOnUntilStoppedAndPauseHoldsThePosition) {
    auto& source = root().createChild("music").addComponent<AudioSource>();
    source.clip = makeClip("tune", 0.2f);
    source.loop = true;
    source.play();
    // 0.8 s is long enough for four rounds of the clip.
    frames(20);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.loop = false;
    source.play();
    // Two frames before the pause and two after it make 0.16 s, and the next frame ends the clip.
    // The 20 frames in between must add nothing to its position.
    frames(2);
    source.pause();
    frames(20);
    EXPECT_TRUE(source.isPaused());
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    frames(2);
    EXPECT_TRUE(source.isPlaying()) << "0.16 s played in all";
    frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioLength, OggVorbisLengthComesFromTheLastGranule) {
    // Lengths as soxi reports them for two baked clips.
    const char* assets = std::getenv("LS_ASSETS");
    ASSERT_NE(assets, nullptr);
    const auto click = readAudioLength(std::string(assets) + "/audio/sfx/puzzle_click.ogg");
    const auto music = readAudioLength(std::string(assets) + "/audio/music/music_main.ogg");
    ASSERT_TRUE(click && music);
    EXPECT_NEAR(*click, 0.050023, 1e-5);
    EXPECT_NEAR(*music, 35.555556, 1e-5);
}

TEST(AudioLength, MalformedFilesGiveNothing) {
    const std::string path = "/tmp/little-shapes-bad-audio.ogg";
    // Starts with the right four letters, so looking at the signature alone is not enough to
    // reject it.
    files::writeAtomic(path, "OggS but nothing else of a real file");
    EXPECT_FALSE(readAudioLength(path).has_value());
    EXPECT_FALSE(readAudioLength("/nonexistent/file.wav").has_value());
    // The file lies outside the fixture's data folder, so the test removes it itself.
    files::remove(path);
}

} // namespace

TEST(MasterLimiter, BringsTheHeadroomBackAndNeverLetsAPeakPassTheCeiling) {
    constexpr float kCeiling = 0.89f;
    platform::MasterLimiter limiter(2.0f, kCeiling, 0.01f, 44100);
    // A quiet passage, a sum that would pass full scale twice over after the makeup, then quiet.
    std::vector<std::int16_t> mix;
    for (int frame = 0; frame < 3000; ++frame) {
        const std::int16_t sample = frame >= 1000 && frame < 1200 ? 32000 : 4000;
        // Samples are interleaved, left then right, and frame f starts at index 2 * f. The right
        // side mirrors the left to try negative peaks too.
        mix.insert(mix.end(), {sample, static_cast<std::int16_t>(-sample)});
    }
    limiter.process(mix.data(), 3000, 2);

    // The makeup of 2 turns 4000 into 8000, well under the ceiling, so nothing is held back yet.
    EXPECT_EQ(mix[0], 8000) << "the quiet start comes back up by the makeup";
    const auto loudest = std::max_element(mix.begin(), mix.end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    // The ceiling is about 29162.6 as a sample value, and the added 1 leaves room for rounding up
    // to 29163.
    EXPECT_LE(std::abs(*loudest), static_cast<int>(kCeiling * 32767) + 1);
    EXPECT_EQ(mix[2 * 1000], static_cast<std::int16_t>(std::lround(kCeiling * 32767)))
        << "the peak's first frame is already held down";
    // Only 100 frames after the loud part, the gain is on its way from about 0.91 back to 2.
    EXPECT_LT(mix[2 * 1300], 8000) << "the gain recovers gradually after the peak";
    EXPECT_GT(mix[2 * 1300], 4000);
    // The 1799 frames since the peak are about four times the release of 441 frames.
    EXPECT_NEAR(mix[2 * 2999], 8000, 100) << "and is back a few release times later";
}
