#include "platform/backend/input_queue.h"
#include "platform/backend/pointer_arbiter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr double kHold = PointerArbiter::kStillFingerGivesWayAfter;
constexpr Vec2 kMiddle{640, 400};
// 10 pixels from the left edge: 1.6 mm at 160 dpi.
constexpr Vec2 kLeftEdge{10, 400};

// Raw pointers on a 1280x800 screen at 160 dpi, where 2 mm is 12.6 pixels and 8 mm 50.4.
class PointerArbiterTest : public ::testing::Test {
protected:
    void down(int finger, Vec2 at) { touch(PointerAction::Down, finger, at); }
    void move(int finger, Vec2 at) { touch(PointerAction::Move, finger, at); }
    void up(int finger, Vec2 at) { touch(PointerAction::Up, finger, at); }
    void touch(PointerAction action, int finger, Vec2 at) {
        arbiter.take({action, at, PointerSource::Touch, finger}, frame, out);
    }
    void mouse(PointerAction action, Vec2 at) { arbiter.take({action, at}, frame, out); }
    void loseAll() { arbiter.take({PointerAction::Cancel, Vec2{0, 0}}, frame, out); }
    void wait(double seconds) { frame.now += seconds; }

    // The one pointer's events since the last look, as "down 640,400" or "cancel".
    std::vector<std::string> pointer() {
        std::vector<std::string> said;
        for (const PointerInput& e : out) {
            const char* names[] = {"down", "move", "up", "cancel"};
            std::string line = names[static_cast<int>(e.action)];
            if (e.action != PointerAction::Cancel) {
                line += " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                        std::to_string(static_cast<int>(e.position.y));
            }
            said.push_back(line);
        }
        out.clear();
        return said;
    }

    PointerArbiter arbiter;
    PointerFrame frame{0, {1280, 800}, 160};
    std::vector<PointerInput> out;
};

TEST_F(PointerArbiterTest, AThumbOnTheEdgeGivesWayAtOnceToTheFingerThatPlays) {
    down(1, kLeftEdge);
    wait(0.2);
    down(2, kMiddle);
    up(2, kMiddle);
    EXPECT_THAT(pointer(), ElementsAre("down 10,400", "cancel", "down 640,400", "up 640,400"));
    // The thumb, still resting, is heard by nothing; the next finger plays at once.
    move(1, {11, 401});
    down(3, {300, 300});
    move(3, {400, 300});
    up(3, {400, 300});
    up(1, kLeftEdge);
    EXPECT_THAT(pointer(), ElementsAre("down 300,300", "move 400,300", "up 400,300"));
}

TEST_F(PointerArbiterTest, AStillFingerGivesWayOnlyAfterTheHoldTime) {
    down(1, kMiddle);
    wait(kHold - 0.04);
    down(2, {200, 200});
    up(2, {200, 200});
    EXPECT_THAT(pointer(), ElementsAre("down 640,400")) << "one frame short of the hold time";
    wait(0.04);
    down(3, {200, 200});
    EXPECT_THAT(pointer(), ElementsAre("cancel", "down 200,200"));
    up(1, kMiddle);
    EXPECT_THAT(pointer(), IsEmpty()) << "a finger that lost the pointer lifts unheard";
}

TEST_F(PointerArbiterTest, AFingerThatMovesKeepsItsPressOnTheEdgeToo) {
    for (const Vec2 start : {kMiddle, kLeftEdge}) {
        SCOPED_TRACE(start.x);
        down(1, start);
        // A slow drag: 2.5 mm each half second, for three seconds.
        Vec2 at = start;
        for (int step = 0; step < 6; ++step) {
            wait(0.5);
            at.y += 16;
            move(1, at);
        }
        down(2, {900, 200});
        up(2, {900, 200});
        const auto heard = pointer();
        ASSERT_EQ(heard.size(), 7u);
        EXPECT_EQ(heard.back(), "move " + std::to_string(int(start.x)) + ",496");
        // Once it rests, even on the edge, it gives way after the hold time only.
        wait(kHold / 2);
        down(3, {900, 200});
        up(3, {900, 200});
        EXPECT_THAT(pointer(), IsEmpty());
        wait(kHold / 2);
        down(4, {900, 200});
        EXPECT_THAT(pointer(), ElementsAre("cancel", "down 900,200"));
        up(4, {900, 200});
        up(1, at);
        pointer();
    }
}

// Only a thumb that has lain unmoved on the edge since it landed is the hand holding the device;
// a finger in the middle, or one that moved, is the child's, however still it is now.
TEST_F(PointerArbiterTest, OnlyAnUnmovedThumbOnTheEdgeIsTheHandThatHoldsTheDevice) {
    EXPECT_FALSE(arbiter.heldByEdgeHand(frame)) << "nothing held";
    down(1, kLeftEdge);
    EXPECT_TRUE(arbiter.heldByEdgeHand(frame));
    move(1, {40, 400});
    EXPECT_FALSE(arbiter.heldByEdgeHand(frame)) << "it moved along the edge";
    up(1, {40, 400});
    down(2, kMiddle);
    wait(kHold);
    EXPECT_FALSE(arbiter.heldByEdgeHand(frame)) << "still, but in the middle";
    down(3, kLeftEdge);
    EXPECT_TRUE(arbiter.heldByEdgeHand(frame)) << "the thumb took over from the still finger";
}

TEST_F(PointerArbiterTest, StillnessAndTheEdgeAreMeasuredInMillimetres) {
    struct Case {
        float dpi;
        Vec2 thumb;
        float wobble;
        bool givesWayAtOnce;
    };
    for (const Case c : {
             Case{160, {49, 400}, 0, true},   // 7.8 mm from the left
             Case{160, {52, 400}, 0, false},  // 8.3 mm
             Case{320, {98, 400}, 0, true},   // 7.8 mm on a denser screen
             Case{160, {640, 790}, 0, true},  // the top edge
             Case{160, {1240, 400}, 0, true}, // the right edge
             Case{160, {640, 30}, 0, true},   // the bottom edge
             Case{160, {30, 400}, 12, true},  // 1.9 mm of wobble is still
             Case{160, {30, 400}, 13, false}, // 2.1 mm is a move
             Case{320, {30, 400}, 24, true},  // 1.9 mm at 320 dpi
         }) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi at " << c.thumb.x << "," << c.thumb.y
                                        << " wobbling " << c.wobble);
        frame.dpi = c.dpi;
        down(1, c.thumb);
        move(1, c.thumb + Vec2{c.wobble, 0});
        move(1, c.thumb);
        wait(0.1);
        down(2, kMiddle);
        const auto heard = pointer();
        EXPECT_EQ(heard.size() == 5u, c.givesWayAtOnce) << ::testing::PrintToString(heard);
        up(2, kMiddle);
        up(1, c.thumb);
        pointer();
    }
}

TEST_F(PointerArbiterTest, MouseAndTouchDoNotCountAtOnce) {
    mouse(PointerAction::Down, kMiddle);
    down(1, kLeftEdge);
    down(2, {200, 200});
    mouse(PointerAction::Move, {650, 400});
    up(2, {200, 200});
    mouse(PointerAction::Up, {650, 400});
    EXPECT_THAT(pointer(), ElementsAre("down 640,400", "move 650,400", "up 650,400"));

    // The fingers that landed while the mouse was held stay unheard until they lift.
    down(3, {300, 300});
    mouse(PointerAction::Move, {700, 400});
    mouse(PointerAction::Down, {700, 400});
    mouse(PointerAction::Up, {700, 400});
    up(3, {300, 300});
    EXPECT_THAT(pointer(), ElementsAre("down 300,300", "up 300,300"))
        << "the mouse is not heard while a finger holds the pointer";
}

TEST_F(PointerArbiterTest, LosingEveryPointerCancelsThePressAndLeavesTouchAlive) {
    down(1, kMiddle);
    down(2, {100, 100});
    loseAll();
    // Their lifts went elsewhere; a finger that lifts now was never known.
    up(1, kMiddle);
    up(2, {100, 100});
    down(3, {200, 200});
    EXPECT_THAT(pointer(), ElementsAre("down 640,400", "cancel", "down 200,200"));
    // A finger reported down again has lost its lift: its press ends choosing nothing.
    down(3, {250, 250});
    EXPECT_THAT(pointer(), ElementsAre("cancel", "down 250,250"));
    up(3, {250, 250});
    mouse(PointerAction::Down, kMiddle);
    loseAll();
    loseAll();
    EXPECT_THAT(pointer(), ElementsAre("up 250,250", "down 640,400", "cancel"));
}

TEST(InputQueue, ThePolledPointerFollowsTheFingerThatHoldsIt) {
    InputQueue queue;
    const PointerFrame frame{0, {1280, 800}, 160};
    queue.push({PointerAction::Down, kLeftEdge, PointerSource::Touch, 1});
    queue.push({PointerAction::Down, kMiddle, PointerSource::Touch, 2});
    queue.push({PointerAction::Move, {20, 500}, PointerSource::Touch, 1});
    queue.beginFrame(frame);
    EXPECT_TRUE(queue.pointerHeld());
    EXPECT_EQ(queue.pointerPosition(), kMiddle);
    queue.pushPointersLost();
    queue.beginFrame(frame);
    EXPECT_FALSE(queue.pointerHeld());
    ASSERT_EQ(queue.pointerEvents().size(), 1u);
    EXPECT_EQ(queue.pointerEvents()[0].action, PointerAction::Cancel);
}

} // namespace
