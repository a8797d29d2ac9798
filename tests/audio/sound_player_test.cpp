/*
 * Tests the two ways a sound is triggered from content: a player component with delay, repeat and
 * disable options, and a hook on an animator state. Both pick clips from the shared bank by index
 * and play them through the sound manager, so the results are read from its channels and from the
 * list of started sounds. The second fixture builds on the first and adds an animator.
 */
#include "audio/SoundStateMachine.h"
#include "audio/UISound.h"
#include "platform/anim/animator.h"
#include "platform/scene/node.h"
#include "sound_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class SoundPlayerTest : public SoundTest {
protected:
    // Three clips of 0.1 s end quickly and free their channels; s3 lasts 3 s, long enough to tell
    // a sound that was stopped from one that ended.
    SoundPlayerTest() : SoundTest({0.1f, 0.1f, 0.1f, 3.0f}) {}

    // The options can be set after this returns, because Start runs only on the next frame.
    UISound& makePlayer(std::vector<int> indices) {
        auto& player = root().createChild("player").addComponent<UISound>();
        player.soundData = bank;
        player.soundIndex = std::move(indices);
        return player;
    }
    std::vector<double> startTimes() const {
        std::vector<double> times;
        for (const auto& s : backend.headlessAudio().started()) {
            times.push_back(s.time);
        }
        return times;
    }
};

TEST_F(SoundPlayerTest, PlayOnStartWithDelayPlaysOnceHalfASecondAfterTheFirstFrame) {
    auto& player = makePlayer({0});
    player.PlayOnStart = true;
    player.Delay = 0.5f;
    seconds(5);
    ASSERT_EQ(startTimes().size(), 1u);
    // Start runs on the first frame (0.04 s); the play falls due at 0.54 s, so it is heard on
    // the first frame at or past it.
    EXPECT_NEAR(startTimes()[0], 0.56, 1e-6);
}

TEST_F(SoundPlayerTest, RepeatPlaysUntilStopAndStopDoesNotCutTheSound) {
    auto& player = makePlayer({3});
    player.Repeat = 2;
    player.Restart();
    // The plays at 0 and 2 s overlap, as the clip lasts 3 s. The one at 4 s finds channel 0 idle
    // again, and it is the one still heard there after Stop.
    seconds(4.5);
    EXPECT_EQ(heard(), (Strings{"s3", "s3", "s3"})) << "at 0, 2 and 4 s";
    player.Stop();
    EXPECT_EQ(playing(0), "s3") << "playing on";
    // Without Stop there would be further plays at 6 and 8 s.
    seconds(4);
    EXPECT_EQ(heard().size(), 3u);
}

TEST_F(SoundPlayerTest, RestartAddsScheduleAndDisablingPlaysOnceWhenAsked) {
    auto& player = makePlayer({0});
    player.Restart();
    player.Restart();
    frames(1);
    EXPECT_EQ(heard().size(), 2u) << "earlier schedules stay in force";
    player.PlayOnDisable = true;
    player.node().setActive(false);
    frames(1);
    EXPECT_EQ(heard().size(), 3u);
}

TEST_F(SoundPlayerTest, PositionsOutsideTheListAndEmptyListsPlayNothing) {
    auto& player = makePlayer({0, 9});
    // The list has positions 0 and 1, so 2 and -1 both miss it.
    player.Play(2);
    player.Play(-1);
    player.Play(1); // a bank index outside the bank
    makePlayer({}).Play();
    EXPECT_TRUE(heard().empty());
    player.Play(0);
    // Given a position, Stop does cut the sound, unlike the call without one.
    player.Stop(0);
    EXPECT_EQ(playing(0), "-");
}

class SoundStateTest : public SoundPlayerTest {
protected:
    platform::Animator& animator =
        root().createChild("animated").addComponent<platform::Animator>();

    SoundStateMachine& addState(const char* name, float length, bool loop) {
        auto& state = animator.addState(name, length, loop);
        auto hook = std::make_unique<SoundStateMachine>();
        // The reference stays valid after the move below: the state takes over the pointer, and
        // the hook itself does not change its address.
        auto& ref = *hook;
        ref.soundData = bank;
        state.behaviours.push_back(std::move(hook));
        return ref;
    }
};

TEST_F(SoundStateTest, DelayedStartHappensOncePerEntryEvenInALoopingState) {
    auto& hook = addState("walk", 2, true);
    hook.sound = {0};
    hook.timeToStart = 0.5f;
    addState("idle", 1, true);
    animator.play("walk");
    // Twelve frames of 0.04 s end just short of the 0.5 s delay; the thirteenth, at 0.52 s, passes
    // it.
    seconds(0.48);
    EXPECT_TRUE(heard().empty());
    frames(1);
    ASSERT_EQ(heard().size(), 1u) << "at normalized time 0.25";
    // More than two further rounds of the 2 s state.
    seconds(5);
    EXPECT_EQ(heard().size(), 1u) << "not again on later loops";
    animator.play("idle");
    animator.play("walk");
    seconds(0.6);
    EXPECT_EQ(heard().size(), 2u) << "a new entry starts it again";
}

TEST_F(SoundStateTest, LeavingStopsTheSoundUnlessNeitherStopNorLoopIsSet) {
    auto& stopping = addState("a", 1, false);
    stopping.sound = {3};
    auto& lingering = addState("b", 1, false);
    lingering.sound = {3};
    // Both hooks leave looping at its default, so this flag is the only difference between the two
    // states.
    lingering.stopSound = false;
    addState("c", 1, false);

    animator.play("a");
    EXPECT_EQ(playing(0), "s3");
    animator.play("c");
    EXPECT_EQ(playing(0), "-");
    animator.play("b");
    animator.play("c");
    EXPECT_EQ(playing(0), "s3") << "left to finish";
}

} // namespace
