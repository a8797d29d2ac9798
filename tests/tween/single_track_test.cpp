/*
 * Runs tweens that go between two ends and checks their events, gates and values frame by frame. A
 * table of factories lets one test put nine components through the same forward and reverse run,
 * while the other tests take up what is peculiar to one or two of them. A frame lasts 0.04 s, so a
 * duration of 0.4 s takes ten frames and the halfway value is due after five. The fixture's node
 * starts hidden, and the tests on it fill in the component's fields before activating it, because
 * enabling can already start a run or set a value.
 */
#include "tween/AudioVolumenTween.h"
#include "tween/UIAlphaTween.h"
#include "tween/UIColorTween.h"
#include "tween/UIPositionToTween.h"
#include "tween/UIPositionTween.h"
#include "tween/UIRotationTween.h"
#include "tween/UIScaleTween.h"
#include "tween/UISpriteTween.h"
#include "tween/UITransformToObjectTween.h"
#include "tween/UIUVPositionTween.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/raw_image.h"

#include "tween_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// One member of the family, set up with a delay and a duration of 0.2 s, with what it takes to
// run it both ways and the four events it raises.
struct Member {
    std::string name;
    // Both callables and the four event pointers refer to the component itself, so a Member must
    // not be used once its node is destroyed.
    std::function<void()> play;
    std::function<void()> reverse;
    Event<>* forwardStart;
    Event<>* forwardComplete;
    Event<>* reverseStart;
    Event<>* reverseComplete;
};

template <class T> T& timed(T& tween) {
    tween.Delay = 0.2f;
    tween.Duration = 0.2f;
    return tween;
}

// Adds the tween to the node, timed, and names its runs; the reverse events differ by member.
template <class T>
Member member(std::string name, Node& n, void (*play)(T&), void (*reverse)(T&),
              Event<> T::*reverseStart, Event<> T::*reverseComplete,
              const std::function<void(T&)>& setUp = {}) {
    auto& t = timed(n.addComponent<T>());
    if (setUp) {
        setUp(t);
    }
    return Member{std::move(name),      [&t, play] { play(t); }, [&t, reverse] { reverse(t); },
                  &t.OnStart,           &t.OnCompleted,          &(t.*reverseStart),
                  &(t.*reverseComplete)};
}

// Returns factories rather than finished members, because each member needs a fresh node of its
// own. The second node is a shared target, which the transform tween alone uses. T is written out
// in each call to member: a generic lambda converts to a function pointer once T is known, but T
// cannot be deduced from it.
std::vector<std::function<Member(Node&, Node&)>> family() {
    return {
        [](Node& n, Node&) {
            n.addComponent<CanvasGroup>();
            return member<UIAlphaTween>(
                "UIAlphaTween", n, [](auto& t) { t.PlayTween(); },
                [](auto& t) { t.ReverseTween(); }, &UIAlphaTween::OnReverseStart,
                &UIAlphaTween::OnReverseCompleted);
        },
        [](Node& n, Node&) {
            n.addComponent<Image>();
            return member<UIColorTween>(
                "UIColorTween", n, [](auto& t) { t.PlayTween(); },
                [](auto& t) { t.ReverseTween(); }, &UIColorTween::OnStartReverse,
                &UIColorTween::OnCompletedReverse);
        },
        [](Node& n, Node&) {
            n.addComponent<AudioSource>();
            return member<AudioVolumenTween>(
                "AudioVolumenTween", n, [](auto& t) { t.PlayTween(false); },
                [](auto& t) { t.ReverseTween(false); }, &AudioVolumenTween::OnReverseStart,
                &AudioVolumenTween::OnReverseCompleted);
        },
        [](Node& n, Node&) {
            return member<UIPositionTween>(
                "UIPositionTween", n, [](auto& t) { t.PlayTween(false); },
                [](auto& t) { t.ReverseTween(false); }, &UIPositionTween::OnReverseStart,
                &UIPositionTween::OnReverseCompleted);
        },
        [](Node& n, Node&) {
            return member<UIRotationTween>(
                "UIRotationTween", n, [](auto& t) { t.PlayTween(false); },
                [](auto& t) { t.ReverseTween(); }, &UIRotationTween::OnStartReverse,
                &UIRotationTween::OnCompletedReverse);
        },
        [](Node& n, Node&) {
            return member<UIScaleTween>(
                "UIScaleTween", n, [](auto& t) { t.PlayTween(false); },
                [](auto& t) { t.ReverseTween(); }, &UIScaleTween::OnStartReverse,
                &UIScaleTween::OnCompletedReverse);
        },
        [](Node& n, Node&) {
            n.addComponent<Image>();
            return member<UISpriteTween>(
                "UISpriteTween", n, [](auto& t) { t.PlayTween(); },
                [](auto& t) { t.ReverseTween(); }, &UISpriteTween::OnStartReverse,
                &UISpriteTween::OnCompletedReverse,
                [](auto& t) {
                    t.ImageSpriteList = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
                });
        },
        [](Node& n, Node& target) {
            return member<UITransformToObjectTween>(
                "UITransformToObjectTween", n, [](auto& t) { t.PlayTween(); },
                [](auto& t) { t.ReverseTween(); }, &UITransformToObjectTween::OnReverseStart,
                &UITransformToObjectTween::OnReverseCompleted,
                [&target](auto& t) { t.Target = &target; });
        },
        [](Node& n, Node&) {
            n.addComponent<RawImage>();
            return member<UIUVPositionTween>(
                "UIUVPositionTween", n, [](auto& t) { t.PlayTween(false); },
                [](auto& t) { t.ReverseTween(); }, &UIUVPositionTween::OnStartReverse,
                &UIUVPositionTween::OnCompletedReverse);
        },
    };
}

class SingleTrackTest : public TweenTest {};

// Counting frames from the call to play, four bring 0.16 s, the fifth reaches the 0.2 s delay and
// raises the start event, and the tenth completes the 0.2 s run. The reverse run gets the same ten
// frames.
TEST_F(SingleTrackTest, EveryMemberRaisesEachRunsEventsAfterItsDelay) {
    Node& target = root().createChild("Target");
    for (const auto& make : family()) {
        Node& n = root().createChild("Member");
        const Member m = make(n, target);
        note(*m.forwardStart, "start");
        note(*m.forwardComplete, "complete");
        note(*m.reverseStart, "reverse start");
        note(*m.reverseComplete, "reverse complete");
        frames(1);

        m.play();
        frames(4);
        EXPECT_TRUE(journal.empty()) << m.name << ": still in its delay";
        frames(1);
        EXPECT_EQ(journal, std::vector<std::string>{"start"}) << m.name;
        frames(5);
        EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"})) << m.name;

        journal.clear();
        m.reverse();
        frames(10);
        EXPECT_EQ(journal, (std::vector<std::string>{"reverse start", "reverse complete"}))
            << m.name;
        journal.clear();
        destroy(n);
        frames(1);
    }
}

// The duration of 10 s keeps the first run unfinished after ten frames, so the second start comes
// from enabling the node again and not from a finished run being repeated.
TEST_F(SingleTrackTest, AutoStartPlaysOnceAfterEachEnable) {
    node.addComponent<CanvasGroup>();
    auto& fade = node.addComponent<UIAlphaTween>();
    fade.AutoStart = true;
    fade.Duration = 10;
    note(fade.OnStart, "start");
    node.setActive(true);
    frames(10);
    EXPECT_EQ(countOf("start"), 1);

    node.setActive(false);
    EXPECT_EQ(running(), 0u); // hiding stops the run
    node.setActive(true);
    frames(10);
    EXPECT_EQ(countOf("start"), 2);
}

TEST_F(SingleTrackTest, AlphaStopRearmsTheAutomaticStart) {
    auto& group = node.addComponent<CanvasGroup>();
    auto& fade = node.addComponent<UIAlphaTween>();
    fade.AutoStart = true;
    fade.From = 1;
    fade.To = 0;
    fade.Duration = 1;
    node.setActive(true);
    frames(12);
    // The run starts in frame one and then makes eleven steps of 0.04 over a duration of 1 s: 1 -
    // 11 * 0.04 = 0.56.
    EXPECT_NEAR(group.alpha, 0.56f, 1e-5) << "eleven steps after the start in the first frame";

    fade.Stop();
    EXPECT_EQ(running(), 0u);
    // Stopping does not switch AutoStart off: the next frame starts a run again, and the frame
    // after that moves it one step, 1 - 0.04 = 0.96.
    frames(1);
    EXPECT_EQ(running(), 1u);
    frames(1);
    EXPECT_NEAR(group.alpha, 0.96f, 1e-5) << "a new run from From";
}

TEST_F(SingleTrackTest, ColorToggleRunsForwardThenBack) {
    auto& image = node.addComponent<Image>();
    auto& tint = node.addComponent<UIColorTween>();
    tint.From = {1, 0, 0, 1};
    tint.To = {0, 0, 1, 0.5f};
    tint.Duration = 0.4f;
    node.setActive(true);
    frames(1);
    EXPECT_EQ(image.color, tint.From);

    // Ten frames per run. Halfway forward, red has fallen from 1 to 0.5; halfway back, blue has
    // fallen from 1 to 0.5. Which way a toggle goes depends on the run before it.
    tint.ToggleTween();
    frames(5);
    EXPECT_NEAR(image.color.r, 0.5f, 1e-5);
    frames(5);
    EXPECT_EQ(image.color, tint.To);
    tint.ToggleTween();
    frames(5);
    EXPECT_NEAR(image.color.b, 0.5f, 1e-5);
    frames(5);
    EXPECT_EQ(image.color, tint.From);
}

TEST_F(SingleTrackTest, ToggleDuringARunStartsTheReverseBesideIt) {
    node.addComponent<Image>();
    auto& tint = node.addComponent<UIColorTween>();
    tint.Duration = 1;
    node.setActive(true);
    tint.ToggleTween();
    frames(3);
    // The forward run is three frames into its 25 and the toggle does not stop it, so two tweens
    // are counted on the node.
    tint.ToggleTween();
    EXPECT_EQ(running(), 2u);
}

TEST_F(SingleTrackTest, ForceOverridesTheGate) {
    auto& move = node.addComponent<UIPositionTween>();
    move.Duration = 1;
    auto& volume = node.addComponent<AudioVolumenTween>();
    node.addComponent<AudioSource>();
    volume.Duration = 1;
    node.setActive(true);

    // running() counts the tweens of both components, since they share the node: one for the move,
    // two after the forced repeat, three after the forced volume reverse. A refused call leaves
    // the count as it was.
    move.PlayTween(false);
    EXPECT_EQ(running(), 1u);
    move.PlayTween(false);
    EXPECT_EQ(running(), 1u) << "already played";
    move.PlayTween(true);
    EXPECT_EQ(running(), 2u);

    volume.ReverseTween(false);
    EXPECT_EQ(running(), 2u) << "nothing played yet";
    volume.ReverseTween(true);
    EXPECT_EQ(running(), 3u);
}

TEST_F(SingleTrackTest, ForcedVolumeReverseRunsFromToBackToFrom) {
    auto& channel = node.addComponent<AudioSource>();
    auto& volume = node.addComponent<AudioVolumenTween>();
    volume.From = 0.2f;
    volume.To = 0.8f;
    volume.Duration = 0.4f;
    node.setActive(true);
    frames(1);
    EXPECT_FLOAT_EQ(channel.volume(), 0.2f);
    // Forced because nothing has been played. The run covers 0.6 in ten frames, so the first step
    // gives 0.8 - 0.06 = 0.74, although the channel stood at 0.2 when it began.
    volume.ReverseTween(true);
    frames(1);
    EXPECT_NEAR(channel.volume(), 0.74f, 1e-5);
    frames(9);
    EXPECT_FLOAT_EQ(channel.volume(), 0.2f);

    volume.PlayTween(false);
    frames(3);
    volume.Reset();
    EXPECT_FLOAT_EQ(channel.volume(), 0.2f);
    EXPECT_EQ(running(), 0u);
}

TEST_F(SingleTrackTest, PositionPlaybackReturnsFromWhereTheNodeStands) {
    auto& move = node.addComponent<UIPositionTween>();
    move.From = {0, 0};
    move.To = {100, 0};
    move.Duration = 0.4f;
    node.setActive(true);
    move.PlayTween(false);
    frames(5);
    EXPECT_NEAR(node.anchoredPosition.x, 50, 1e-4);
    // Stops the tween through the engine and not through the component, so the node stays at 50
    // and the component still counts as played.
    platform::TweenEngine::current().stop(node);

    // Playback takes the full duration for the remaining distance: five of ten frames cover half
    // of 50, which leaves 25.
    move.PlaybackTween(false);
    frames(5);
    EXPECT_NEAR(node.anchoredPosition.x, 25, 1e-4) << "halfway from 50 back to 0";
    frames(5);
    EXPECT_EQ(node.anchoredPosition, move.From);
    move.PlaybackTween(false);
    EXPECT_EQ(running(), 0u) << "the gate is closed after a reverse";
}

TEST_F(SingleTrackTest, PositionToStartsAtOriginAndRunsFromWhereItStands) {
    node.anchoredPosition = {30, 40};
    auto& move = node.addComponent<UIPositionToTween>();
    move.To = {130, 40};
    move.Duration = 0.4f;
    node.setActive(true);
    // Enabling puts the node at the origin although it was placed at (30, 40), and it stays there
    // while nothing plays. The position is therefore set again before playing, and the run begins
    // there: 30 + 100 / 2 = 80.
    frames(3);
    EXPECT_EQ(node.anchoredPosition, Vec2(0, 0));

    node.anchoredPosition = {30, 40};
    move.PlayTween(false);
    frames(5);
    EXPECT_NEAR(node.anchoredPosition.x, 80, 1e-4);
    frames(5);
    EXPECT_EQ(node.anchoredPosition, move.To);
    move.PlayTween(false);
    EXPECT_EQ(running(), 0u) << "played once already";
}

TEST_F(SingleTrackTest, RotationIsSetInWorldSpace) {
    Node& parent = root().createChild("Parent");
    parent.setLocalEulerAngles({0, 0, 30});
    node.setParent(parent);
    auto& turn = node.addComponent<UIRotationTween>();
    // To is a world angle. Under a parent turned by 30 degrees, reaching 90 in the world leaves 90
    // - 30 = 60 as the local angle.
    turn.To = {0, 0, 90};
    turn.Duration = 0.4f;
    node.setActive(true);
    turn.PlayTween(false);
    frames(11);
    EXPECT_NEAR(eulerFromQuat(node.rotation()).z, 90, 1e-3);
    EXPECT_NEAR(node.localEulerAngles().z, 60, 1e-3);

    // Hiding disarms the gate: playing again needs no force.
    node.setActive(false);
    node.setActive(true);
    turn.PlayTween(false);
    EXPECT_EQ(running(), 1u);
}

TEST_F(SingleTrackTest, ScaleSetAsReversedMakesTheToggleReverse) {
    auto& grow = node.addComponent<UIScaleTween>();
    grow.From = {1, 1, 1};
    grow.To = {2, 2, 1};
    grow.Duration = 0.4f;
    node.setActive(true);
    frames(1);
    // Makes the component act as if the forward run had been done, so the toggle goes from 2
    // towards 1 and the first of ten steps gives 1.9. IsPlaying already answers true here, before
    // the toggle.
    grow.SetAsReversed();
    EXPECT_TRUE(grow.IsPlaying());
    grow.ToggleTween();
    frames(1);
    EXPECT_NEAR(node.localScale.x, 1.9f, 1e-5) << "from To towards From";
    grow.Pause();
    EXPECT_FALSE(grow.IsPlaying());
    // Five frames pass while paused and do not count towards the run; with one step done before,
    // the nine after Resume complete the ten.
    frames(5);
    EXPECT_NEAR(node.localScale.x, 1.9f, 1e-5);
    grow.Resume();
    EXPECT_TRUE(grow.IsPlaying());
    frames(9);
    EXPECT_EQ(node.localScale, grow.From);
    EXPECT_FALSE(grow.IsPlaying());
}

TEST_F(SingleTrackTest, SpriteRunShowsEverySpriteAndEndsOnTheLast) {
    auto& image = node.addComponent<Image>();
    auto& flip = node.addComponent<UISpriteTween>();
    std::vector<SpriteRef> sprites;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_shared<Sprite>();
        s->name = "frame" + std::to_string(i);
        sprites.push_back(s);
    }
    flip.ImageSpriteList = sprites;
    flip.Duration = 0.4f;
    node.setActive(true);
    frames(1);
    EXPECT_EQ(image.sprite, sprites[0]);

    flip.PlayTween();
    std::vector<std::string> shown;
    // Twelve frames cover the ten of the run with two to spare. A name is kept when it differs
    // from the one before, so a skipped or revisited sprite would show in the list.
    for (int i = 0; i < 12; ++i) {
        frames(1);
        if (shown.empty() || shown.back() != image.sprite->name) {
            shown.push_back(image.sprite->name);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frame0", "frame1", "frame2", "frame3"}));
    node.setActive(false);
    EXPECT_EQ(image.sprite, sprites[0]);
}

TEST_F(SingleTrackTest, MissingSpritesOrTargetStartNothing) {
    node.addComponent<Image>();
    auto& flip = node.addComponent<UISpriteTween>();
    auto& carry = node.addComponent<UITransformToObjectTween>();
    node.setActive(true);
    frames(1);
    flip.PlayTween();
    flip.ToggleTween();
    carry.PlayTween();
    carry.ToggleTween();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(log.count("UISpriteTween on \"Tweened\" has no sprites; nothing is played"), 2);
    EXPECT_EQ(log.count("UITransformToObjectTween on \"Tweened\" has no Target; nothing is played"),
              2);
}

TEST_F(SingleTrackTest, TransformToObjectTravelsToTheTargetAndBack) {
    node.setPosition({100, 100, 0});
    Node& target = root().createChild("Target");
    target.setPosition({300, 200, 0});
    target.setLocalEulerAngles({0, 0, 90});
    auto& carry = node.addComponent<UITransformToObjectTween>();
    carry.Target = &target;
    carry.Duration = 0.4f;
    node.setActive(true);
    frames(1);

    carry.PlayTween();
    // Halfway on all three: 100 to 300 gives x = 200, 100 to 200 gives y = 150, and 0 to 90
    // degrees gives 45.
    frames(5);
    EXPECT_NEAR(node.position().x, 200, 1e-3);
    EXPECT_NEAR(node.position().y, 150, 1e-3);
    EXPECT_NEAR(eulerFromQuat(node.rotation()).z, 45, 1e-2);
    target.setPosition({500, 200, 0}); // followed while it moves
    frames(5);
    EXPECT_NEAR(node.position().x, 500, 1e-3);

    // The way back leads to the place and angle the node had before the run, not to anything set
    // in a field.
    carry.ToggleTween();
    frames(10);
    EXPECT_NEAR(node.position().x, 100, 1e-3);
    EXPECT_NEAR(node.position().y, 100, 1e-3);
    EXPECT_NEAR(eulerFromQuat(node.rotation()).z, 0, 1e-2);
}

TEST_F(SingleTrackTest, UVWindowMovesAndKeepsItsSize) {
    auto& raw = node.addComponent<RawImage>();
    raw.uvRect = {0, 0, 0.5f, 0.25f};
    auto& scroll = node.addComponent<UIUVPositionTween>();
    scroll.FromXY = {0, 0};
    scroll.ToXY = {1, 0.5f};
    scroll.Duration = 0.4f;
    node.setActive(true);
    scroll.PlayTween(false);
    frames(5);
    EXPECT_EQ(raw.uvRect, (Rect{0.5f, 0.25f, 0.5f, 0.25f}));
}

TEST_F(SingleTrackTest, FadeAndMoveOnOneNodeBothFinish) {
    auto& group = node.addComponent<CanvasGroup>();
    auto& fade = node.addComponent<UIAlphaTween>();
    fade.To = 1;
    fade.Duration = 0.4f;
    auto& move = node.addComponent<UIPositionTween>();
    move.To = {10, 20};
    move.Duration = 0.8f;
    node.setActive(true);
    fade.PlayTween();
    move.PlayTween(false);
    // The move needs twenty frames and the fade ten, so both are done here. Neither may stop the
    // other, although both tweens belong to the same node.
    frames(21);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(node.anchoredPosition, Vec2(10, 20));
}

} // namespace
