/*
 * Drives figures in a headless world with a simulated finger and checks how they are picked up,
 * dragged, put down and thrown away, and how they fall and walk by themselves. A press becomes a
 * hold after a quarter second; many cases go past that point, end the press in their own way, then
 * compare position, event counts and sounds. Time advances in frames of 0.04 s and each pointer
 * event takes one, so the waits are chosen to end on one side or the other of the quarter second.
 */
#include "world_fixture.h"

#include "platform/core/random.h"
#include "platform/scene/screen_point.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::Vec2;

namespace {

// Holds one walking figure on the floor and counts its pick-up and put-down events. Figures that a
// test places itself have events of their own, so the test must add listeners to them before these
// counters see anything.
class WordItemTest : public WorldTest {
protected:
    WordItemTest() {
        item.startMove.addListener([this] { ++startMoves; });
        item.stopMove.addListener([this] { ++stopMoves; });
        frames(1);
    }
    // The screen point at the middle of the figure.
    Vec2 middleOf(const WordItem& figure) const {
        // The position is at the figure's feet, so its middle lies 50 units higher.
        const platform::Vec3 p = figure.node().localPosition();
        return screenOf({p.x, p.y + 50});
    }
    // The figure held up in mid-air, pressed past the pick-up time; the point it is held by.
    Vec2 holdUpInTheAir() {
        item.node().setLocalPosition({500, -300, 0});
        const Vec2 grip = middleOf(item);
        press(grip);
        seconds(0.3);
        return grip;
    }

    // Declared before item because members are initialised in this order and item is placed from
    // this template.
    std::shared_ptr<platform::Node> walker = figureTemplate();
    WordItem& item = place(*walker, 500, -kWorldHeight);
    int startMoves = 0;
    int stopMoves = 0;
};

TEST_F(WordItemTest, APressHeldForAQuarterSecondPicksTheFigureUp) {
    press(middleOf(item));
    // With the frame the press took, about 0.24 s have passed, just short of the pick-up; the next
    // wait takes it beyond 0.25 s.
    seconds(0.2);
    EXPECT_FALSE(item.held());
    EXPECT_EQ(startMoves, 0);
    seconds(0.1);
    EXPECT_TRUE(item.held());
    EXPECT_EQ(startMoves, 1);
    EXPECT_EQ(animation(item), "stop");
    EXPECT_EQ(countHeard("clack"), 1);
    EXPECT_EQ(at(item), platform::Vec3(500, -kWorldHeight, 0));
}

// A tap is over before the quarter second: it must not leave the figure hanging in its stop
// pose with the trash out, which looks as if the game had hung.
TEST_F(WordItemTest, ATapLeavesTheFigureFree) {
    // Started in mid-air so that reaching the floor later proves the figure was left free.
    item.node().setLocalPosition({500, -300, 0});
    const Vec2 grip = middleOf(item);
    press(grip);
    release(grip);
    seconds(1);
    EXPECT_FALSE(item.held());
    EXPECT_EQ(startMoves, 0);
    EXPECT_EQ(countHeard("clack"), 0);
    EXPECT_NE(animation(item), "stop");
    EXPECT_EQ(at(item).y, -kWorldHeight) << "it went on falling";
}

TEST_F(WordItemTest, AHeldFigureLetGoWithoutADragIsPutDownWhereItIs) {
    const Vec2 grip = holdUpInTheAir();
    ASSERT_TRUE(item.held());
    // Read after the pick-up instead of assuming the -300 it was placed at, so only movement
    // during the hold counts.
    const platform::Vec3 heldAt = at(item);
    seconds(1);
    EXPECT_EQ(at(item), heldAt) << "a held figure neither falls nor walks";
    release(grip);
    EXPECT_FALSE(item.held());
    EXPECT_EQ(stopMoves, 1);
    EXPECT_EQ(countHeard("click"), 1);
    EXPECT_EQ(countHeard("figure_sound"), 1) << "put down away from the trash, it makes its sound";
    seconds(3);
    EXPECT_EQ(at(item), platform::Vec3(heldAt.x, -kWorldHeight, 0)) << "and falls from there";
}

// Its own channel, yet to the grown-up an effect like any other: at the effects level when it
// starts, and a slider moved while it sounds is heard on it at once.
TEST_F(WordItemTest, AFigurePutDownSoundFollowsTheEffectsLevelLikeItsClick) {
    auto& manager = SoundManager::SSoundManager::GetInstance();
    manager.setLevels({.effects = 0.25f, .voicesOn = true});
    const Vec2 grip = holdUpInTheAir();
    release(grip);
    auto& mixer = backend.headlessAudio();
    // Finds the voice of the first start of a clip, or -1 if it never started; the assertions
    // below stop the test before -1 could be used as a voice.
    const auto voiceOf = [&](const std::string& clip) {
        const auto& started = mixer.started();
        const auto found = std::find_if(started.begin(), started.end(),
                                        [&](const auto& sound) { return sound.clip == clip; });
        return found == started.end() ? -1 : found->voice;
    };
    const int click = voiceOf("click");
    const int sound = voiceOf("figure_sound");
    ASSERT_GE(click, 0);
    ASSERT_GE(sound, 0);
    EXPECT_FLOAT_EQ(mixer.volume(click), 0.25f);
    EXPECT_FLOAT_EQ(mixer.volume(sound), 0.25f);

    manager.setLevels({.effects = 0.75f, .voicesOn = true});
    EXPECT_FLOAT_EQ(mixer.volume(click), 0.75f);
    EXPECT_FLOAT_EQ(mixer.volume(sound), 0.75f) << "the slider reaches the figure's own sound";
    // The two levels multiply: 0.75 for effects times 0.5 for the master gives 0.375.
    manager.setVolumeFX(0.5f);
    EXPECT_FLOAT_EQ(mixer.volume(sound), 0.375f) << "and so does the master volume";
}

TEST_F(WordItemTest, AHeldFigureFollowsTheDragAndFallsWhenLetGo) {
    const Vec2 grip = holdUpInTheAir();
    ASSERT_TRUE(item.held());
    const platform::Vec3 heldAt = at(item);
    dragTo(grip, grip + Vec2(200, 50));
    EXPECT_FALSE(item.held());
    EXPECT_EQ(stopMoves, 1);
    EXPECT_EQ(countHeard("click"), 1);
    // One pixel of drag is one world unit here, so 200 pixels move the figure by 200, give or take
    // rounding.
    EXPECT_NEAR(at(item).x, heldAt.x + 200, 1);
    EXPECT_GT(at(item).y, heldAt.y) << "it followed the finger up";
    seconds(3);
    EXPECT_EQ(at(item).y, -kWorldHeight) << "and then falls to the floor";
}

// The back key while a finger is on a figure: the press ends on another screen, where the
// figure never hears of it. Back in the world it must be free, not held or picked up late.
TEST_F(WordItemTest, LeavingTheWorldPutsDownAHeldFigureAndForgetsAPressOnIt) {
    // One press ends before the pick-up and one after it, so the first must leave no event and the
    // second exactly one pair.
    for (const double pressedFor : {0.1, 0.3}) {
        SCOPED_TRACE(pressedFor);
        WordItem& figure = place(*walker, 300, -kWorldHeight);
        frames(1);
        // The counters run on through both rounds, so each round compares with where it began.
        const int startsBefore = startMoves;
        figure.startMove.addListener([this] { ++startMoves; });
        figure.stopMove.addListener([this] { ++stopMoves; });
        const int stopsBefore = stopMoves;
        press(middleOf(figure));
        seconds(pressedFor);
        const bool wasHeld = figure.held();
        // The world is hidden before the finger lifts, so the figure gets no release and has to
        // end the press by itself.
        world.setActive(false);
        release(screenOf({900, -100}));
        seconds(0.5);
        world.setActive(true);
        // Longer than the pick-up time, so a press still remembered would show up here as a late
        // hold.
        seconds(0.5);
        EXPECT_FALSE(figure.held());
        EXPECT_EQ(startMoves - startsBefore, wasHeld ? 1 : 0);
        EXPECT_EQ(stopMoves - stopsBefore, startMoves - startsBefore)
            << "the world hears that a figure it saw picked up is free";
        EXPECT_EQ(countHeard("click"), 0) << "nothing was dropped";
        // The next round places its figure on the same spot, where a leftover one could catch the
        // press.
        platform::destroy(figure.node());
        frames(1);
    }
}

// Another finger taking the pointer from the one that holds a figure, still or mid-drag: the
// figure is free where it is, silently, and the world hears so; it is not picked up again by a
// press that is over.
TEST_F(WordItemTest, AHeldFigureWhosePressIsTakenAwayIsFreeAndStaysFree) {
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "mid-drag" : "held still");
        WordItem& figure = place(*walker, 300, -300);
        figure.stopMove.addListener([this] { ++stopMoves; });
        frames(1);
        const int stopsBefore = stopMoves;
        // No startMove listener is added to this figure, so pick-ups are counted by their sound:
        // one clack for the hold and no second one after the cancel.
        const int clacksBefore = countHeard("clack");
        const Vec2 grip = middleOf(figure);
        press(grip);
        seconds(0.3);
        ASSERT_TRUE(figure.held());
        if (dragged) {
            move(grip + Vec2(20, 0));
            move(grip + Vec2(40, 0));
        }
        pointer(platform::PointerAction::Cancel, grip + Vec2(40, 0));
        EXPECT_FALSE(figure.held());
        EXPECT_EQ(stopMoves - stopsBefore, 1);
        // Long enough both for a forgotten press to pick the figure up again and for the fall to
        // the floor.
        seconds(1);
        EXPECT_FALSE(figure.held()) << "no pick-up without a finger";
        EXPECT_EQ(countHeard("clack") - clacksBefore, 1);
        EXPECT_EQ(countHeard("click"), 0) << "nothing was put down";
        EXPECT_EQ(at(figure).y, -kWorldHeight) << "it fell from where it was";
        platform::destroy(figure.node());
        frames(1);
    }
}

TEST_F(WordItemTest, AFigureFacingLeftStaysUnderTheFingerThatHoldsItOffCentre) {
    auto mirrored = figureTemplate("Mirrored");
    mirrored->localScale = {-1, 1, 1};
    WordItem& figure = place(*mirrored, 500, -kWorldHeight);
    frames(1);
    // Held 30 units right of its centre. The finger ends at 590, so the figure belongs at 560;
    // taking the offset with its mirrored sign would put it at 620.
    const Vec2 grip = screenOf({530, -kWorldHeight + 50});
    press(grip);
    seconds(0.3);
    ASSERT_TRUE(figure.held());
    dragTo(grip, grip + Vec2(60, 0));
    EXPECT_NEAR(at(figure).x, 560, 1);
}

TEST_F(WordItemTest, AQuickDragIsNotAPickUpAndGoesToTheWorldAbove) {
    const Vec2 grip = middleOf(item);
    press(grip);
    // The drag begins before the quarter second is over, so the figure stays at x 500 and passes
    // the gesture on. The empty log count shows that something above accepted it.
    dragTo(grip, grip + Vec2(150, 0));
    seconds(0.5);
    EXPECT_FALSE(item.held());
    EXPECT_EQ(startMoves, 0);
    EXPECT_EQ(at(item).x, 500);
    EXPECT_EQ(log.count("nothing above the figure takes the pointer notice"), 0);
}

TEST_F(WordItemTest, NoticesWithNobodyAboveToTakeThemAreLoggedAsErrors) {
    // Switching off the receiver leaves the same quick drag without a taker, which must be logged
    // and not lost in silence.
    world.getComponent<FigureNoticeReceiver>()->setEnabled(false);
    const Vec2 grip = middleOf(item);
    press(grip);
    dragTo(grip, grip + Vec2(150, 0));
    EXPECT_GE(
        log.count("WordItem on \"Figure\": nothing above the figure takes the pointer notice"), 1);
}

TEST_F(WordItemTest, GroundFiguresLandExactlyOnTheFloorAndFallFasterTheSecondTime) {
    auto framesToLand = [&](float height) {
        item.node().setLocalPosition({500, -kWorldHeight + height, 0});
        int count = 0;
        // The exact comparison works only because landing sets the floor height itself. The limit
        // of 200 frames, 8 s, keeps a figure that never lands from hanging the test.
        while (at(item).y != -kWorldHeight && count < 200) {
            frames(1);
            ++count;
        }
        return count;
    };
    const int first = framesToLand(300);
    EXPECT_EQ(at(item).y, -kWorldHeight);
    // The same figure falls from the same height, so fewer frames mean that it kept something from
    // its first fall. A fresh figure here would defeat the check.
    const int second = framesToLand(300);
    EXPECT_LT(second, first);

    item.node().setLocalPosition({500, -kWorldHeight - 40, 0});
    frames(1);
    EXPECT_EQ(at(item).y, -kWorldHeight) << "below the floor it is put back on it";
}

TEST_F(WordItemTest, FliersStayBelowTheirCeilingAndNeverFall) {
    auto bird = figureTemplate("Bird");
    // Set on the template before placing, so the figure is a flier from its first frame and does
    // not begin to fall.
    bird->getComponent<WordItem>()->canFly = true;
    WordItem& flier = place(*bird, 500, -0.1f * kWorldHeight);
    frames(1);
    // Half the figure's height of 100 above the middle of the world. The figure was placed higher
    // than this, so one frame must bring it down to it.
    const float ceiling = 0.5f * 100 - 0.5f * kWorldHeight;
    EXPECT_EQ(at(flier).y, ceiling);
    // Below the ceiling and above the floor, where neither limit applies and only falling could
    // change y.
    flier.node().setLocalPosition({500, -400, 0});
    seconds(1);
    EXPECT_EQ(at(flier).y, -400);
}

TEST_F(WordItemTest, WalkersAreKeptInsideTheWorldButDecorationsStayWhereTheyAre) {
    auto tree = figureTemplate("Tree");
    tree->getComponent<WordItem>()->isDeco = true;
    WordItem& deco = place(*tree, kWorldWidth + 80, -200);
    // Both figures stand 80 units past the right edge, so the one frame shows the limit pulling
    // back the walker alone.
    item.node().setLocalPosition({kWorldWidth + 80, -kWorldHeight, 0});
    frames(1);
    EXPECT_EQ(at(item).x, kWorldWidth);
    EXPECT_EQ(at(deco).x, kWorldWidth + 80);
    EXPECT_EQ(at(deco).y, -kWorldHeight) << "decorations stand on the floor from the start";
}

// Many behaviour choices, one a frame, with the figure put back at x before each.
struct EdgeCase {
    const char* name;
    bool vehicle;
    float x;
    // False close to the left edge, at x 40, and true at 500, where both directions are open.
    bool mayFaceLeft;
};

class EdgeRuleTest : public WordItemTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeRuleTest, NearTheLeftEdgeWalksAndDrivesGoRight) {
    const EdgeCase c = GetParam();
    // A fixed seed makes the choices repeat from run to run, which the counts above zero below
    // depend on.
    platform::Random::instance().seed(7);
    auto figure = figureTemplate();
    figure->getComponent<WordItem>()->isVehicle = c.vehicle;
    // Shorter than a frame of 0.04 s, so every frame makes a new choice.
    figure->getComponent<WordItem>()->changeStateTime = 0.01f;
    WordItem& subject = place(*figure, c.x, -kWorldHeight);
    int facedLeft = 0, movedRight = 0;
    for (int i = 0; i < 200; ++i) {
        // Without this the figure would wander away from x and later choices would no longer test
        // the edge.
        subject.node().setLocalPosition({c.x, -kWorldHeight, 0});
        frames(1);
        facedLeft += subject.node().localScale.x < 0 ? 1 : 0;
        movedRight += at(subject).x > c.x ? 1 : 0;
    }
    if (c.mayFaceLeft) {
        EXPECT_GT(facedLeft, 0);
    } else {
        EXPECT_EQ(facedLeft, 0);
    }
    EXPECT_GT(movedRight, 0);
    if (c.vehicle && !c.mayFaceLeft) {
        // One less than the 200 frames, because the first frame has no earlier choice to move by.
        EXPECT_EQ(movedRight, 199) << "a vehicle at the edge drives right on every frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, EdgeRuleTest,
                         ::testing::Values(EdgeCase{"WalkerAtTheEdge", false, 40, false},
                                           EdgeCase{"VehicleAtTheEdge", true, 40, false},
                                           EdgeCase{"WalkerInTheMiddle", false, 500, true},
                                           EdgeCase{"VehicleInTheMiddle", true, 500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordItemTest, AFigureFacesTheWayItWalksAndUnmirrorsWhenItStops) {
    platform::Random::instance().seed(3);
    // Five frames for each choice, so the 500 frames below, 20 s, give room for about a hundred of
    // them.
    item.changeStateTime = 0.2f;
    bool sawLeft = false, sawStill = false;
    float lastX = at(item).x;
    bool wasMirrored = false;
    for (int i = 0; i < 500; ++i) {
        frames(1);
        const float x = at(item).x;
        const bool mirrored = item.node().localScale.x < 0;
        // A frame moves by the speed the frame before chose, and that frame's facing showed it.
        if (x < lastX) {
            sawLeft = true;
            EXPECT_TRUE(wasMirrored) << "frame " << i;
        }
        // Standing still is compared with this frame's facing, unlike walking, which is compared
        // with the facing of the frame before.
        if (animation(item) == "idle" || animation(item) == "action") {
            sawStill = true;
            EXPECT_FALSE(mirrored) << "frame " << i;
        }
        lastX = x;
        wasMirrored = mirrored;
    }
    // Without these two checks the test would pass even if the figure had never walked left or
    // never stopped.
    EXPECT_TRUE(sawLeft);
    EXPECT_TRUE(sawStill);
}

struct TrashCase {
    // The tutorial step showing when the figure is thrown away; 9 is the last of the ten that the
    // test creates.
    int step;
    // Dragged onto the trash, or held where it stands on it and let go there.
    bool dragged;
};

class TrashTest : public WordItemTest, public ::testing::WithParamInterface<TrashCase> {};

TEST_P(TrashTest, AFigureLetGoOnTheTrashIsRemovedAndOnlyStepNineMovesTheTutorialOn) {
    const TrashCase c = GetParam();
    platform::Node& tutorialNode = root().createChild("Tutorial");
    auto& tutorial = tutorialNode.addComponent<Tutorial>();
    for (int i = 0; i < 10; ++i) {
        tutorial.Steps.push_back(&tutorialNode.createChild("Step" + std::to_string(i)));
    }
    frames(1);
    tutorial.CurrentStep = c.step;
    tutorial.visible = true;

    const Vec2 grip = middleOf(item);
    // Without a drag the trash is put under the figure itself, so letting go on the spot already
    // counts as a hit.
    const Vec2 trashAt = c.dragged ? Vec2{1000, 500} : grip;
    platform::Node& trash = root().createChild("Trash");
    // Anchored to the bottom left corner, so the trash can be positioned with the same screen
    // points as the finger.
    trash.anchorMin = trash.anchorMax = {0, 0};
    trash.anchoredPosition = trashAt;
    trash.sizeDelta = {150, 150};
    item.trashRect = &trash;

    press(grip);
    seconds(0.3);
    ASSERT_TRUE(item.held());
    if (c.dragged) {
        dragTo(grip, trashAt);
    } else {
        release(grip);
    }
    frames(1);
    // The fixture's figure was the world's only child, so an empty world means it was removed.
    EXPECT_EQ(world.childCount(), 0);
    EXPECT_EQ(countHeard("remove"), 1);
    // A figure put down elsewhere makes this sound; one thrown away must make only the removal
    // sound.
    EXPECT_EQ(countHeard("figure_sound"), 0);
    // Step 9 moves on to 10, while step 8 stays at 8 although the figure is removed all the same.
    EXPECT_EQ(tutorial.CurrentStep, c.step == 9 ? 10 : c.step);
}

INSTANTIATE_TEST_SUITE_P(Steps, TrashTest,
                         ::testing::Values(TrashCase{8, true}, TrashCase{9, true},
                                           TrashCase{9, false}),
                         [](const auto& info) {
                             // Step 9 occurs twice, so the way of letting go has to be in the
                             // name: GoogleTest requires unique names for parameters.
                             return "Step" + std::to_string(info.param.step) +
                                    (info.param.dragged ? "Dragged" : "HeldInPlace");
                         });

} // namespace
