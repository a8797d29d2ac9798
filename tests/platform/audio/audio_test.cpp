/*
 * Checks sound playback and clip reading by their results. The AudioTest cases drive an
 * AudioSource through fixture frames of 0.04 s and read the outcome from the source, the headless
 * mixer's lists, the trace or the log. The length cases build Ogg streams byte by byte with
 * oggPage and vorbisStream, or use two baked clips found through LS_ASSETS. The MasterLimiter and
 * FadeRamp cases process interleaved 16-bit buffers in place and check chosen frames.
 */
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/fade_ramp.h"
#include "platform/audio/master_limiter.h"
#include "platform/core/trace.h"
#include "platform/files/files.h"
#include "platform/scene/node.h"
#include "support/clips.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>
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
    EXPECT_EQ(Assets::instance().clip("beep.wav"), clip) << "loaded once, shared";
    EXPECT_EQ(Assets::instance().clip("missing.ogg"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing.ogg"));
}

// Four frames of 0.04 s make 0.16 s, and the fifth reaches the clip's 0.2 s, at which point the
// channel already counts as free.
TEST_F(AudioTest, OneShotChannelIsBusyForExactlyItsClipLength) {
    auto& source = root().createChild("fx").addComponent<AudioSource>();
    source.clip = makeClip("half", 0.2f);
    frames(1);
    source.play();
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
    frames(20);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.loop = false;
    source.play();
    frames(2);
    source.pause();
    // Paused time must not count: 2 frames before the pause and 2 after it make 0.16 s, and one
    // more ends the clip at 0.2 s, though 25 frames have passed since play.
    frames(20);
    EXPECT_TRUE(source.isPaused());
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    frames(2);
    EXPECT_TRUE(source.isPlaying()) << "0.16 s played in all";
    frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AStopFadesForTenMillisecondsWhileTheChannelIsFreeForItsNextClipAtOnce) {
    std::vector<std::string> trace;
    Trace::setSink([&](const std::string& line) { trace.push_back(line); });
    auto& source = root().createChild("fx").addComponent<AudioSource>();
    source.clip = makeClip("rain", 0.4f);
    source.loop = true;
    source.play();
    frames(3);
    const double stoppedAt = now();
    source.stop();
    HeadlessAudio& mixer = backend.headlessAudio();
    // The list keeps fades that are over: it holds rain's here, and reaches two below when sun is
    // played over itself a frame later.
    ASSERT_EQ(mixer.faded().size(), 1u);
    const auto& fade = mixer.faded().front();
    EXPECT_EQ(fade.clip, "rain");
    EXPECT_DOUBLE_EQ(fade.time, stoppedAt);
    EXPECT_NEAR(fade.until - fade.time, AudioDevice::kStopFadeSeconds, 1e-9);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(mixer.isFading(mixer.started().back().voice));
    ASSERT_FALSE(trace.empty());
    EXPECT_NE(trace.back().find("stop fx rain"), std::string::npos) << "traced when asked";

    // The next clip starts in the same frame, beside the fading one.
    source.clip = makeClip("sun", 0.4f);
    source.loop = false;
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(mixer.started().back().time, stoppedAt);
    frames(1);
    EXPECT_FALSE(mixer.isFading(mixer.started().back().voice)) << "a frame is past the fade";

    // Playing over a sound fades it too; a paused sound, silent already, ends without one.
    source.play();
    EXPECT_EQ(mixer.faded().size(), 2u);
    source.pause();
    source.stop();
    EXPECT_EQ(mixer.faded().size(), 2u);
    Trace::setSink(nullptr);
}

TEST(AudioLength, OggVorbisLengthComesFromTheLastGranule) {
    // Lengths as soxi reports them for two baked clips.
    const char* assets = std::getenv("LS_ASSETS");
    // This comes before the paths are built, because a std::string cannot be made from a null
    // pointer. Without LS_ASSETS the test fails rather than being skipped.
    ASSERT_NE(assets, nullptr);
    const auto click =
        testsupport::clipFileLength(std::string(assets) + "/audio/sfx/puzzle_click.ogg");
    const auto music =
        testsupport::clipFileLength(std::string(assets) + "/audio/music/music_main.ogg");
    ASSERT_TRUE(click && music);
    EXPECT_NEAR(*click, 0.050023, 1e-5);
    EXPECT_NEAR(*music, 35.555556, 1e-5);
}

// One Ogg page of a single packet laced into 255-byte segments.
std::string oggPage(std::uint64_t granule, const std::string& body) {
    std::string page = std::string("OggS") + '\0' + '\0';
    for (int i = 0; i < 8; ++i) {
        page += static_cast<char>((granule >> (8 * i)) & 0xff);
    }
    page += std::string(12, '\0'); // serial number, page number, checksum
    // A packet ends with a segment shorter than 255, so a body that is an exact multiple of 255
    // gets a last segment of 0. A body of 60000 gives 236 segments: 235 full ones and one of 75.
    // The count must fit in one byte, which limits a body to 65024 bytes.
    const std::size_t segments = body.size() / 255 + 1;
    page += static_cast<char>(segments);
    page += std::string(segments - 1, '\xff');
    page += static_cast<char>(body.size() % 255);
    return page + body;
}

// Builds a header page for 8000 Hz, four long pages with granules 4000, 8000, 12000 and 16000,
// then the given tail. With no tail the length is 16000 / 8000 = 2 s. The checksums stay zero, so
// a reader that verified them would refuse the stream.
std::string vorbisStream(const std::vector<std::string>& tailPages) {
    // Low byte first, 0x1f40 is 8000; the explicit length keeps the two zero bytes.
    const std::string rate8000 = std::string("\x40\x1f\0\0", 4);
    std::string stream = oggPage(0, "\x01vorbis" + std::string(4, '\0') + "\x01" + rate8000);
    // Long pages of audio whose bytes happen to spell page headers.
    std::string audio;
    while (audio.size() < 60000) {
        // Each decoy claims granule 999999, about 125 s at 8000 Hz, so a reader that took any OggS
        // it found for a page would give a wrong length.
        audio += oggPage(999999, "OggS in the data");
    }
    for (int i = 0; i < 4; ++i) {
        stream += oggPage(4000 * (i + 1), audio.substr(0, 60000));
    }
    for (const auto& page : tailPages) {
        stream += page;
    }
    return stream;
}

TEST_F(AudioTest, OggLengthIsTheLastPageChainedBackFromTheEnd) {
    const std::string ends = oggPage(16000, "last");
    // An all-ones granule marks a page on which no packet ends, so the page before it decides.
    // Twenty bytes are less than the 27 fixed bytes of a page header, so the granule 24000 of the
    // lost page, which would mean 3 s, must not be used.
    const struct {
        const char* what;
        std::vector<std::string> tail;
        float seconds;
    } cases[] = {
        {"ends in a short page", {ends}, 2.0f},
        {"ends in a long page", {oggPage(16000, std::string(65000, 'a'))}, 2.0f},
        {"last page finishes no packet", {ends, oggPage(~0ull, "tail")}, 2.0f},
        {"cut short in the last page", {ends, oggPage(24000, "lost").substr(0, 20)}, 2.0f},
        {"no last page at all", {}, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dataDir() + "/clip.ogg";
        ASSERT_TRUE(files::writeAtomic(path, vorbisStream(c.tail)));
        const auto length = testsupport::clipFileLength(path);
        ASSERT_TRUE(length.has_value());
        EXPECT_FLOAT_EQ(*length, c.seconds);
    }
}

TEST(AudioLength, MalformedDataGivesNothing) {
    EXPECT_FALSE(audioLength("OggS but nothing else of a real file").has_value());
    using std::string_view_literals::operator""sv;
    // The sv suffix keeps the zero bytes; a plain literal turned into a string would end after
    // five characters, long before the fmt chunk.
    EXPECT_FALSE(audioLength("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0"sv).has_value()) << "no data chunk";
    EXPECT_FALSE(audioLength("OggS").has_value()) << "shorter than any header";
}

TEST_F(AudioTest, AClipThatIsNoFileIsRefusedAtOnceAndSaysWhy) {
    Assets::instance().setRoot(dataDir());
    ASSERT_TRUE(files::makeDirectories(dataDir() + "/folder.ogg"));
    ASSERT_EQ(::mkfifo((dataDir() + "/pipe.ogg").c_str(), 0600), 0);
    const struct {
        const char* clip;
        const char* why;
    } cases[] = {
        {"folder.ogg", "Sound clip \"folder.ogg\" cannot be read: Is a directory"},
        // With no writer at its other end, a pipe read as a stream would wait for ever.
        {"pipe.ogg", "Sound clip \"pipe.ogg\" cannot be read: Not a regular file"},
        {"missing.ogg", "Sound clip \"missing.ogg\" cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(Assets::instance().clip(c.clip), nullptr);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.why));
    }
    files::writeAtomic(dataDir() + "/noise.ogg", "OggS but nothing else of a real file");
    EXPECT_EQ(Assets::instance().clip("noise.ogg"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"noise.ogg\" is not an Ogg Vorbis or WAV file"));
}

} // namespace

TEST(MasterLimiter, BringsTheHeadroomBackAndNeverLetsAPeakPassTheCeiling) {
    constexpr float kCeiling = 0.89f;
    // A makeup gain of 2, a ceiling of 0.89 of full scale and a release of 0.01 s, which is 441
    // frames at 44100 Hz.
    platform::MasterLimiter limiter(2.0f, kCeiling, 0.01f, 44100);
    // A quiet passage, a sum that would pass full scale twice over after the makeup, then quiet.
    std::vector<std::int16_t> mix;
    for (int frame = 0; frame < 3000; ++frame) {
        const std::int16_t sample = frame >= 1000 && frame < 1200 ? 32000 : 4000;
        // The right channel mirrors the left, so both signs are held against the ceiling.
        mix.insert(mix.end(), {sample, static_cast<std::int16_t>(-sample)});
    }
    limiter.process(mix.data(), 3000, 2);

    EXPECT_EQ(mix[0], 8000) << "the quiet start comes back up by the makeup";
    const auto loudest = std::max_element(mix.begin(), mix.end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    // 0.89 * 32767 is about 29162.6: the cast cuts it to 29162, and the added 1 allows for
    // rounding up to 29163.
    EXPECT_LE(std::abs(*loudest), static_cast<int>(kCeiling * 32767) + 1);
    EXPECT_EQ(mix[2 * 1000], static_cast<std::int16_t>(std::lround(kCeiling * 32767)))
        << "the peak's first frame is already held down";
    EXPECT_LT(mix[2 * 1300], 8000) << "the gain recovers gradually after the peak";
    // Between 4000 and 8000 the gain is between 1 and 2, 100 frames after the peak. The last frame
    // comes some 1800 frames after it, about four release times.
    EXPECT_GT(mix[2 * 1300], 4000);
    EXPECT_NEAR(mix[2 * 2999], 8000, 100) << "and is back a few release times later";
}

TEST(FadeRamp, FallsSampleBySampleToSilenceAcrossBuffersAndStaysThere) {
    platform::FadeRamp ramp(100);
    // Two buffers that split the ramp, then one wholly after it; both channels alike.
    std::vector<std::int16_t> first(2 * 60, 10000);
    std::vector<std::int16_t> second(2 * 60, -10000);
    std::vector<std::int16_t> after(2 * 10, 10000);
    // Frame n of the ramp is scaled by (100 - n) / 100. The first buffer takes frames 0 to 59, so
    // frame 50 gives 5000. The second goes on at 60, where -10000 becomes -4000, reaches -100 at
    // its own frame 39 and is zero from frame 40.
    ramp.process(first.data(), 60, 2);
    EXPECT_FALSE(ramp.done());
    ramp.process(second.data(), 60, 2);
    EXPECT_TRUE(ramp.done());
    ramp.process(after.data(), 10, 2);

    EXPECT_EQ(first[0], 10000) << "full at the stop";
    EXPECT_EQ(first[2 * 50], 5000);
    EXPECT_EQ(first[2 * 50 + 1], 5000);
    EXPECT_EQ(second[2 * 0], -4000) << "carried on from where the last buffer left it";
    EXPECT_EQ(second[2 * 39], -100);
    for (std::size_t i = 2 * 40; i < second.size(); ++i) {
        ASSERT_EQ(second[i], 0) << i;
    }
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](auto s) { return s == 0; }));

    ramp.restart();
    EXPECT_FALSE(ramp.done());
}
