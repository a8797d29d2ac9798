#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clip_cache.h"

#include "support/clips.h"
#include "support/log_capture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace platform;

namespace {

// A mixer on SDL's dummy sound device and a folder of silent sounds.
class SdlSoundTest : public ::testing::Test {
protected:
    SdlSoundTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/ls-sound-XXXXXX";
        folder = mkdtemp(pattern);
        audio = std::make_unique<SdlAudio>();
    }
    ~SdlSoundTest() override {
        audio.reset();
        std::filesystem::remove_all(folder);
    }

    std::string sound(const std::string& name, float seconds) const {
        testsupport::writeWav(folder, name, seconds);
        return folder + "/" + name + ".wav";
    }
    AudioClipRef clip(const std::string& name, float seconds) const {
        return std::make_shared<AudioClip>(AudioClip{name, sound(name, seconds), seconds});
    }

    // The mixer plays in real time, also on the dummy device: the frames go by until every
    // stopped sound has faded out.
    bool fadesEnd() const {
        for (int frame = 0; frame < 25 && audio->fading(); ++frame) {
            SDL_Delay(5);
            audio->poll();
        }
        return !audio->fading();
    }

    std::string folder;
    std::unique_ptr<SdlAudio> audio;
};

// One second of sound as the mixer holds it: 44.1 kHz, 16-bit stereo.
constexpr std::size_t kSecond = 44100 * 2 * 2;

TEST_F(SdlSoundTest, BeyondTheBudgetTheLongestUnplayedIdleSoundGoesAndComesBackOnDemand) {
    ASSERT_TRUE(audio->opened());
    std::set<const Mix_Chunk*> playing;
    SdlClipCache cache(kSecond * 5 / 2, [&](const Mix_Chunk* c) { return playing.count(c) > 0; });
    const std::string a = sound("a", 1), b = sound("b", 1), c = sound("c", 1), d = sound("d", 1);
    Mix_Chunk* held = cache.get(a);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->alen, kSecond);
    playing.insert(held);
    cache.get(b);
    // The third second passes the budget: `a` is the oldest but plays, so `b` goes.
    cache.get(c);
    EXPECT_TRUE(cache.holds(a));
    EXPECT_FALSE(cache.holds(b));
    EXPECT_TRUE(cache.holds(c));
    EXPECT_EQ(cache.bytes(), 2 * kSecond);
    // Playing `c` again makes `a` the one to go once it has ended.
    cache.get(c);
    playing.clear();
    cache.get(d);
    EXPECT_FALSE(cache.holds(a));
    EXPECT_TRUE(cache.holds(c));
    // A sound let go decodes again when it is next played.
    EXPECT_NE(cache.get(b), nullptr);
    EXPECT_TRUE(cache.holds(b));
    EXPECT_LE(cache.bytes(), kSecond * 5 / 2);

    playing.insert(cache.get(d));
    cache.releaseIdle();
    EXPECT_EQ(cache.bytes(), kSecond);
    EXPECT_TRUE(cache.holds(d));
}

TEST_F(SdlSoundTest, ASoundThatCannotBeDecodedIsLoggedOnceAndNotHeld) {
    ASSERT_TRUE(audio->opened());
    const std::string broken = folder + "/broken.ogg";
    std::ofstream(broken) << "OggS but not really";
    SdlClipCache cache(kSecond, [](const Mix_Chunk*) { return false; });
    testsupport::LogCapture log;
    EXPECT_EQ(cache.get(broken), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "broken.ogg cannot be decoded"));
    EXPECT_EQ(cache.bytes(), 0u);
    // Once is enough: a broken sound played again is neither read nor logged again.
    EXPECT_EQ(cache.get(broken), nullptr);
    EXPECT_EQ(log.count("broken.ogg cannot be decoded"), 1);

    const int voice = audio->createVoice();
    audio->play(voice, std::make_shared<AudioClip>(AudioClip{"broken", broken, 1}), false, 1);
    EXPECT_FALSE(audio->isPlaying(voice));
}

TEST_F(SdlSoundTest, EveryClipPlaysAtOnceAfterReleaseAndDecodedSoundStaysWithinItsBudget) {
    ASSERT_TRUE(audio->opened());
    const int voice = audio->createVoice();
    // Twenty voice lines of three seconds: more than the decoded budget holds.
    for (int i = 0; i < 20; ++i) {
        audio->play(voice, clip("line" + std::to_string(i), 3), false, 1);
        ASSERT_TRUE(audio->isPlaying(voice)) << i;
        // The line it replaced fades out and is held until it has.
        ASSERT_TRUE(fadesEnd()) << i;
    }
    EXPECT_LE(audio->decodedBytes(), std::size_t{8} << 20);
    EXPECT_GE(audio->decodedBytes(), 3 * kSecond);
    // After a low-memory release only the playing sound is held, and the others play on demand.
    audio->releaseIdleClips();
    EXPECT_EQ(audio->decodedBytes(), 3 * kSecond);
    audio->play(audio->createVoice(), clip("line0", 3), false, 1);
    EXPECT_EQ(audio->decodedBytes(), 6 * kSecond);
}

TEST_F(SdlSoundTest, AStoppedSoundFadesOnItsOwnChannelWhileTheVoicePlaysOn) {
    ASSERT_TRUE(audio->opened());
    const int voice = audio->createVoice();
    audio->play(voice, clip("loop", 2), true, 1);
    audio->stop(voice);
    EXPECT_FALSE(audio->isPlaying(voice)) << "the voice is free at once";
    EXPECT_TRUE(audio->fading());
    // Its next sound starts at once, beside the fading one, which keeps its decoded sound.
    audio->play(voice, clip("next", 2), false, 1);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->releaseIdleClips();
    EXPECT_EQ(audio->decodedBytes(), 4 * kSecond);
    EXPECT_TRUE(fadesEnd());
    EXPECT_TRUE(audio->isPlaying(voice)) << "the fade ends on its own channel only";
    audio->releaseIdleClips();
    EXPECT_EQ(audio->decodedBytes(), 2 * kSecond);

    // A paused sound is silent already: it ends without a fade.
    audio->pause(voice);
    audio->stop(voice);
    EXPECT_FALSE(audio->fading());
    EXPECT_FALSE(audio->isPaused(voice));
}

TEST_F(SdlSoundTest, TheMusicStreamsFromItsFileWithTheVoiceControls) {
    ASSERT_TRUE(audio->opened());
    const int music = audio->createVoice();
    const int ambience = audio->createVoice();
    audio->play(music, clip("music", 30), true, 0.8f);
    EXPECT_TRUE(audio->isStreamed(music));
    EXPECT_TRUE(audio->isPlaying(music));
    EXPECT_EQ(audio->decodedBytes(), 0u);
    EXPECT_EQ(Mix_VolumeMusic(-1), 51); // 0.8 of full volume less the mix's 6 dB headroom
    audio->setVolume(music, 0.4f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);

    audio->pause(music);
    EXPECT_TRUE(audio->isPaused(music));
    EXPECT_FALSE(audio->isPlaying(music));
    audio->resume(music);
    EXPECT_TRUE(audio->isPlaying(music));

    // The mixer has one stream: a second long clip meanwhile is decoded, the music plays on.
    audio->play(ambience, clip("long_ambience", 25), true, 1);
    EXPECT_FALSE(audio->isStreamed(ambience));
    EXPECT_TRUE(audio->isPlaying(ambience));
    EXPECT_EQ(audio->decodedBytes(), 25 * kSecond);
    EXPECT_TRUE(audio->isPlaying(music));

    audio->stop(music);
    audio->poll();
    EXPECT_FALSE(audio->isPlaying(music));
    EXPECT_TRUE(audio->isPlaying(ambience));
    // Once the music has stopped, its voice no longer sets the stream's volume.
    audio->setVolume(music, 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);
    // The same voice goes from the stream to a short sound and back.
    audio->play(music, clip("tap", 1), false, 1);
    EXPECT_FALSE(audio->isStreamed(music));
    EXPECT_TRUE(audio->isPlaying(music));
    audio->stop(ambience);
    audio->play(music, clip("music", 30), true, 1);
    EXPECT_TRUE(audio->isStreamed(music));
    EXPECT_TRUE(audio->isPlaying(music));
    audio->silence();
    EXPECT_FALSE(audio->isPlaying(music));
}

} // namespace
