/*
 * Plays clips through the sound manager into a headless mixer and checks which channel each one
 * lands on, how loud it is and how it ends. Effects and voices compete for three channels, shown
 * by playing(0) to playing(2) as a clip name or "-" when idle, while music has a channel to
 * itself. Start order and the frames stepped between starts matter, since a sound's age decides
 * which one gives way. The mixer's started() and faded() histories build up during a test, so a
 * test that runs several cases clears them in between.
 */
#include "platform/scene/node.h"
#include "sound_fixture.h"

#include <cmath>

namespace {

using Strings = std::vector<std::string>;

TEST_F(SoundTest, EffectsTakeTheFirstIdleChannel) {
    for (int i = 0; i < 3; ++i) {
        manager().playSoundFX(bank->getAudioClip(i), false, 1);
    }
    EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), (Strings{"s0", "s1", "s2"}));

    // Channel 0 is the only idle one now, so s4 has to land there while s1 and s2 play on. The
    // single entry in faded() below belongs to this stop: s4 itself cut nothing.
    manager().stopSFX(bank->getAudioClip(0));
    manager().playSoundFX(bank->getAudioClip(4), false, 1);
    EXPECT_EQ(playing(0), "s4") << "channel 0 again, though channel 2 was used last";
    const auto& faded = backend.headlessAudio().faded();
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded[0].clip, "s0") << "the stopped effect fades out beside the one that follows";
}

// A narration waits for its voice: with every channel busy, the voice takes the channel of the
// short effect that began first, and never a loop's or another voice's.
TEST_F(SoundTest, AVoiceWithEveryChannelBusyTakesTheEffectThatBeganFirst) {
    // The loop s1 takes channel 0, s4 channel 1 and, a frame later, s0 channel 2. The voice s2
    // then replaces s4, the older of the two one-shots, and the voice s3 replaces s0, which leaves
    // no one-shot to take.
    manager().playSoundFX(bank->getAudioClip(1), true, 1);
    manager().playSoundFX(bank->getAudioClip(4), false, 1);
    // This frame gives s4 and s0 different start times; without it neither would be the older.
    frames(1);
    manager().playSoundFX(bank->getAudioClip(0), false, 1);
    manager().playVoice(bank->getAudioClip(2), false, 1);
    EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), (Strings{"s1", "s2", "s0"}))
        << "s4 began a frame before s0, which the child has only just heard begin";
    manager().playVoice(bank->getAudioClip(3), false, 1);
    EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), (Strings{"s1", "s2", "s3"}));
    manager().playVoice(bank->getAudioClip(0), false, 1);
    manager().playSoundFX(bank->getAudioClip(0), false, 1);
    EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), (Strings{"s1", "s2", "s3"}))
        << "a loop and two voices: the next voice, and any effect, is dropped";
}

// A touch answers at once: an effect with every channel busy takes the one-shot effect's
// channel that began first, fading it out, and never a loop's or a voice's.
TEST_F(SoundTest, AnEffectWithEveryChannelBusyTakesTheOneShotThatBeganFirst) {
    enum Kind { ONE_SHOT, LOOP, VOICE };
    struct Case {
        const char* name;
        std::vector<Kind> busy; // on channels 0, 1, 2, each a frame after the last
        std::string replaced;   // "-" when the new effect is dropped
        Strings after;
    };
    // In the second case s0 loops on channel 0, so the oldest one-shot is s1 on channel 1: s4 goes
    // there and the channels read s0, s4, s2. In the third there is no one-shot to take, and s4 is
    // dropped.
    const std::vector<Case> cases = {
        {"three one-shots", {ONE_SHOT, ONE_SHOT, ONE_SHOT}, "s0", {"s4", "s1", "s2"}},
        {"a loop and two one-shots", {LOOP, ONE_SHOT, ONE_SHOT}, "s1", {"s0", "s4", "s2"}},
        {"two voices and a loop", {VOICE, LOOP, VOICE}, "-", {"s0", "s1", "s2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager. Stopping its sounds adds fades to the history, so the
        // history is cleared after the stop; otherwise the count of faded sounds below would
        // include those of the case before.
        manager().stopAllSFX();
        frames(1);
        backend.headlessAudio().clearHistory();
        // The channels are idle at this point, so clip i lands on channel i and the expected names
        // can be read by position.
        for (int i = 0; i < 3; ++i) {
            const auto clip = bank->getAudioClip(i);
            if (c.busy[i] == VOICE) {
                manager().playVoice(clip, false, 1);
            } else {
                manager().playSoundFX(clip, c.busy[i] == LOOP, 1);
            }
            frames(1);
        }
        manager().playSoundFX(bank->getAudioClip(4), false, 1);
        EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), c.after);
        const auto& faded = backend.headlessAudio().faded();
        if (c.replaced == "-") {
            EXPECT_TRUE(faded.empty()) << "nothing is cut";
        } else {
            ASSERT_EQ(faded.size(), 1u);
            EXPECT_EQ(faded[0].clip, c.replaced);
            EXPECT_NEAR(faded[0].until - faded[0].time, platform::AudioDevice::kStopFadeSeconds,
                        1e-6)
                << "the replaced sound ends with the short fade, not a tick";
        }
    }
}

TEST_F(SoundTest, ChannelFreesItselfWhenItsClipEnds) {
    manager().playSoundFX(bank->getAudioClip(0), false, 1);
    manager().playSoundFX(bank->getAudioClip(1), true, 1);
    // The second outlasts s0 but not the loop, which leaves channel 0 as the lowest idle one for
    // s2.
    seconds(1.0);
    EXPECT_EQ(playing(0), "-") << "a one-shot of 1 s is over after 1 s";
    EXPECT_EQ(playing(1), "s1") << "a loop keeps its channel";
    manager().playSoundFX(bank->getAudioClip(2), false, 1);
    EXPECT_EQ(playing(0), "s2");
}

TEST_F(SoundTest, StopMatchesByNameAndStopsOnlyTheLowestChannel) {
    auto clip = bank->getAudioClip(0);
    // A second clip object with the same name: a comparison of pointers would find no match and
    // leave channel 0 playing.
    auto sameName = std::make_shared<platform::AudioClip>(*clip);
    manager().playSoundFX(clip, false, 1);
    manager().playSoundFX(bank->getAudioClip(1), false, 1);
    manager().playSoundFX(clip, false, 1);
    // s0 plays on channels 0 and 2, and one call ends only the lower of them.
    manager().stopSFX(sameName);
    EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), (Strings{"-", "s1", "s0"}));
    // Null is a permitted argument for both calls: neither may crash or disturb the s0 still
    // playing on channel 2.
    manager().stopSFX(nullptr);
    manager().playSoundFX(nullptr, false, 1);
    EXPECT_EQ(playing(2), "s0");
}

TEST_F(SoundTest, MasterVolumeAndLevelsAreHeardAtOnceOnWhatAlreadyPlays) {
    auto& mixer = backend.headlessAudio();
    manager().playSoundFX(bank->getAudioClip(0), true, 0.8f); // a weather's loop
    manager().playVoice(bank->getAudioClip(1), false, 1);
    manager().playMusic(bank->getAudioClip(4), true);
    // started() keeps the order of the calls above, which is how each mixer voice is matched to
    // its sound. No frame is stepped in this test, so the music has not yet begun to duck under
    // the voice and its volumes below are plain products.
    ASSERT_EQ(mixer.started().size(), 3u);
    const int loop = mixer.started()[0].voice;
    const int voice = mixer.started()[1].voice;
    const int music = mixer.started()[2].voice;

    // The effects volume scales voices as well: the loop goes to 0.8 × 0.5 = 0.4 and the voice to
    // 1 × 0.5 = 0.5.
    manager().setVolumeFX(0.5f);
    EXPECT_FLOAT_EQ(mixer.volume(loop), 0.4f) << "the loop's own factor is kept";
    EXPECT_FLOAT_EQ(mixer.volume(voice), 0.5f);
    manager().playSoundFX(bank->getAudioClip(2), false, 0.5f);
    const int effect = mixer.started().back().voice;
    EXPECT_FLOAT_EQ(mixer.volume(effect), 0.25f);

    // Three factors now multiply: the sound's own, the effects volume and the level of its kind.
    // The loop gives 0.8 × 0.5 × 0.25 = 0.1, the voice 1 × 0.5 × 0.6 = 0.3 and the effect 0.5 ×
    // 0.5 × 0.25 = 0.0625.
    manager().setLevels({.music = 0.5f, .voices = 0.6f, .effects = 0.25f, .voicesOn = true});
    EXPECT_FLOAT_EQ(mixer.volume(loop), 0.1f);
    EXPECT_FLOAT_EQ(mixer.volume(voice), 0.3f) << "a voice follows the voices' level";
    EXPECT_FLOAT_EQ(mixer.volume(effect), 0.0625f);
    EXPECT_FLOAT_EQ(mixer.volume(music), 0.5f);
    // Music has a volume of its own, multiplied by the music level: 0.3 × 0.5 = 0.15.
    manager().setVolumeMusic(0.3f);
    EXPECT_FLOAT_EQ(mixer.volume(music), 0.15f);
}

// Off means off at once: every voice still speaking fades out, while effects and music play on.
TEST_F(SoundTest, VoicesSwitchedOffStopEveryVoiceSpeakingWithAFadeAndLeaveTheEffects) {
    using SoundManager::SSoundManager;
    manager().playMusic(bank->getAudioClip(4), true);
    manager().playVoice(bank->getAudioClip(0), false, 1);
    manager().playSoundFX(bank->getAudioClip(1), true, 1);
    manager().playVoice(bank->getAudioClip(2), true, 1);
    // Long enough for the music to begin to duck, yet short of the 1 s that s0 lasts, so the voice
    // is cut while it is speaking.
    seconds(0.4);
    manager().setLevels({.voicesOn = false});
    EXPECT_EQ((Strings{playing(0), playing(1), playing(2)}), (Strings{"-", "s1", "-"}));
    std::vector<std::string> faded;
    for (const auto& sound : backend.headlessAudio().faded()) {
        faded.push_back(sound.clip);
        EXPECT_NEAR(sound.until - sound.time, platform::AudioDevice::kStopFadeSeconds, 1e-6)
            << sound.clip << " ends with the short fade, not a tick";
    }
    EXPECT_EQ(faded, (Strings{"s0", "s2"})) << "the looping voice too";
    EXPECT_TRUE(manager().musicChannel().isPlaying());
    // The extra 0.05 s carries the clock past the frame that completes the rise, so the volume can
    // be compared with exactly 1.
    seconds(SSoundManager::kUnduckSeconds + 0.05);
    EXPECT_FLOAT_EQ(manager().musicChannel().volume(), 1) << "the music comes back up";

    manager().setLevels({.voicesOn = true});
    manager().playVoice(bank->getAudioClip(3), false, 1);
    EXPECT_EQ(playing(0), "s3") << "back on, the next voice speaks";
}

// A sound that plays on a channel of its own (a world figure's) is still an effect to the
// grown-up's levels, for as long as its channel lives.
TEST_F(SoundTest, AChannelOfItsOwnFollowsTheEffectsLevelUntilItIsDeleted) {
    auto& mixer = backend.headlessAudio();
    platform::Node& figure = root().createChild("Figure");
    auto& own = figure.addComponent<platform::AudioSource>();
    own.clip = bank->getAudioClip(4);
    manager().setLevels({.effects = 0.5f});
    manager().followEffectsLevel(own);
    // Following the same source twice must not apply the level twice, which would give 0.25
    // instead of 0.5 below.
    manager().followEffectsLevel(own);
    own.play();
    const int voice = mixer.started().back().voice;
    EXPECT_FLOAT_EQ(mixer.volume(voice), 0.5f);
    manager().setLevels({.effects = 0.2f});
    EXPECT_FLOAT_EQ(mixer.volume(voice), 0.2f);
    // The effects volume reaches this channel too: 0.5 × 0.2 = 0.1.
    manager().setVolumeFX(0.5f);
    EXPECT_FLOAT_EQ(mixer.volume(voice), 0.1f);

    platform::destroy(figure);
    frames(1);
    manager().setLevels({.effects = 1}); // reaches for nothing deleted
    manager().playSoundFX(bank->getAudioClip(0), false, 1);
    // The effects volume of 0.5 is still in force and the level is back at 1, so a new effect
    // plays at 0.5.
    EXPECT_FLOAT_EQ(fx(0).volume(), 0.5f);
}

TEST_F(SoundTest, StopAllLeavesMusicAndMusicPausesAndResumes) {
    manager().playMusic(bank->getAudioClip(4), true);
    manager().playSoundFX(bank->getAudioClip(0), true, 1);
    manager().stopAllSFX();
    EXPECT_EQ(playing(0), "-");
    ASSERT_EQ(backend.headlessAudio().faded().size(), 1u) << "the loop fades, cut at no edge";
    EXPECT_TRUE(manager().musicChannel().isPlaying());
    // isPlaying() is false for paused and for stopped music alike; the resume in between shows
    // that a pause keeps the music ready to go on.
    manager().pauseMusic();
    EXPECT_FALSE(manager().musicChannel().isPlaying());
    manager().resumeMusic();
    EXPECT_TRUE(manager().musicChannel().isPlaying());
    manager().stopMusic();
    EXPECT_FALSE(manager().musicChannel().isPlaying());
}

TEST_F(SoundTest, MusicDucksUnderAVoiceAndComesBackAfterIt) {
    using SoundManager::SSoundManager;
    manager().setVolumeMusic(0.5f);
    manager().playMusic(bank->getAudioClip(4), true);
    manager().playSoundFX(bank->getAudioClip(1), false, 1);
    frames(5);
    EXPECT_FLOAT_EQ(manager().musicChannel().volume(), 0.5f) << "an effect leaves the music be";

    manager().playVoice(bank->getAudioClip(0), false, 1);
    // One frame into the duck: the volume must have left 0.5 but not yet reached 8 dB below it.
    frames(1);
    const float easing = manager().musicChannel().volume();
    EXPECT_LT(easing, 0.5f);
    // Ducked is 8 dB under the music's own volume: a gain of 10^(-8/20), about 0.398.
    const auto decibelsUnder = [&](float volume) {
        // Measured against the music volume in force, so the same -8 dB holds for 0.5 (about
        // 0.199) and later for 0.8 (about 0.318).
        return 20 * std::log10(manager().musicChannel().volume() / volume);
    };
    EXPECT_GT(decibelsUnder(0.5f), -8) << "no jump down";
    seconds(SSoundManager::kDuckSeconds);
    EXPECT_NEAR(decibelsUnder(0.5f), -8, 0.05);
    manager().setVolumeMusic(0.8f);
    EXPECT_NEAR(decibelsUnder(0.8f), -8, 0.05)
        << "a new music volume stays ducked while the voice goes on";

    // With the frame and the duck time already stepped, this brings the clock to just past the end
    // of the voice, where the rise has barely begun.
    seconds(1.0 - SSoundManager::kDuckSeconds); // the voice's clip lasts 1 s
    EXPECT_LT(manager().musicChannel().volume(), 0.8f) << "it comes back gently";
    seconds(SSoundManager::kUnduckSeconds + 0.05);
    EXPECT_FLOAT_EQ(manager().musicChannel().volume(), 0.8f);
}

TEST_F(SoundTest, ManagerLivesOnOnePersistentNodeWithFourChannels) {
    auto& first = manager();
    EXPECT_EQ(&manager(), &first);
    EXPECT_EQ(first.node().name(), "SSoundManager");
    // The node hangs under the persistent scene rather than the test's own root, so it does not
    // belong to a scene that is loaded and replaced.
    EXPECT_EQ(first.node().parent(), &engine.scenes().persistentScene().root());
    // Three channels for effects and voices, and one for music.
    EXPECT_EQ(first.node().getComponentsInChildren<platform::AudioSource>().size(), 4u);
    EXPECT_TRUE(manager().musicChannel().loop);
}

} // namespace
