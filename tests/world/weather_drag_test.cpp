#include "world_fixture.h"

#include "world/WeatherDrag.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

// The selector's window, 114 units square, centred on screen (640, 400); the strip inside it.
class WeatherDragTest : public WorldTest {
protected:
    WeatherDragTest() {
        window.anchorMin = window.anchorMax = {0, 0};
        window.anchoredPosition = kCentre;
        window.sizeDelta = {114, 114};
        window.addComponent<platform::Image>();
        // Six cells of 114 make 684. The two positions beyond the four resting places, 0 and 570,
        // are where a slide past either end finishes before the strip jumps.
        strip.sizeDelta = {114, 684};
        // The strip must not catch the pointer, so that presses reach the window, which carries
        // the selector.
        strip.addComponent<platform::Image>().raycastTarget = false;
        selector.moveRect = &strip;
        // Connected before the first frame runs, or the report of the starting weather would be
        // missed.
        selector.WeatherChanged.addListener([this](int w) { reported.push_back(w); });
        frames(1);
    }

    float stripY() const { return strip.localPosition().y; }
    // Rests on weather w: each change is a tap, one step up.
    void restOn(int w) {
        // Taps go upward and wrap, so from 1 to 0 it takes three: 2, 3, 0. The wait of 0.3 s
        // outlasts the quarter-second slide, as a tap during a slide is ignored. w must be one of
        // 0 to 3, or the loop would not end.
        while (selector.weather() != w) {
            press(kCentre);
            release(kCentre);
            seconds(0.3);
        }
        reported.clear();
    }

    static inline const Vec2 kCentre{640, 400};
    platform::Node& window = root().createChild("WeatherDrag");
    platform::Node& strip = window.createChild("Strip");
    WeatherDrag& selector = window.addComponent<WeatherDrag>();
    std::vector<int> reported;
};

TEST_F(WeatherDragTest, StartsOnTheSunAndSaysSoOnce) {
    EXPECT_EQ(stripY(), 228);
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(WeatherDragTest, ATapSlidesOneStepUpInAQuarterSecondThenReportsOnce) {
    reported.clear();
    press(kCentre);
    release(kCentre);
    std::vector<float> path;
    for (int i = 0; i < 8; ++i) {
        path.push_back(stripY());
        // At step i, i + 1 frames of the slide have run. After six frames 0.24 s have passed,
        // still short of 0.25, so the report can come with the seventh at the earliest, which is
        // seen at i = 6.
        EXPECT_TRUE(reported.empty() || i >= 6) << "frame " << i;
        frames(1);
    }
    // One frame of the slide ran with the release; then straight on to 342 at 0.04 s a frame.
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_GE(path[i], path[i - 1]);
    }
    EXPECT_FLOAT_EQ(stripY(), 342);
    EXPECT_EQ(reported, std::vector<int>{2});
}

TEST_F(WeatherDragTest, TheStripFollowsTheFingerAndMovesOneStepWhateverTheDistance) {
    window.sizeDelta = {114, 800}; // a tall window, so the finger stays inside it
    reported.clear();
    press(kCentre);
    move(kCentre + Vec2(0, 60));
    EXPECT_FLOAT_EQ(stripY(), 228 + 60);
    move(kCentre + Vec2(0, 300));
    EXPECT_FLOAT_EQ(stripY(), 228 + 0.9f * 114) << "pulled up at most nine tenths of a step";
    EXPECT_TRUE(reported.empty()) << "nothing is reported while following";
    move(kCentre + Vec2(0, -300));
    EXPECT_FLOAT_EQ(stripY(), 228 - 300) << "downwards it is not held back";
    release(kCentre + Vec2(0, -300));
    seconds(0.5);
    // The finger went 300 down, more than two steps, yet the strip settles one step below 228, on
    // weather 0.
    EXPECT_FLOAT_EQ(stripY(), 114);
    EXPECT_EQ(reported, std::vector<int>{0});
}

// On a screen drawn at twice the reference size a unit is two pixels: the strip still keeps
// the point the finger took under the finger, and its pull limit stays nine tenths of a step.
TEST_F(WeatherDragTest, OnALargerScreenTheStripMovesWithTheFingerNotAheadOfIt) {
    window.sizeDelta = {114, 800};
    window.localScale = {2, 2, 1};
    reported.clear();
    press(kCentre);
    move(kCentre + Vec2(0, 60));
    EXPECT_FLOAT_EQ(stripY(), 228 + 30) << "60 pixels are 30 units";
    move(kCentre + Vec2(0, 600));
    EXPECT_FLOAT_EQ(stripY(), 228 + 0.9f * 114);
    move(kCentre + Vec2(0, -100));
    EXPECT_FLOAT_EQ(stripY(), 228 - 50);
    release(kCentre + Vec2(0, -100));
    seconds(0.5);
    EXPECT_EQ(reported, std::vector<int>{0});
}

struct WrapCase {
    const char* name;
    int from;
    float pull;
    float slideEnd;
    float restY;
    int reported;
};

class WeatherWrapTest : public WeatherDragTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WeatherWrapTest, TheWeathersWrapWithAJumpAtTheEndOfTheSlide) {
    const WrapCase c = GetParam();
    restOn(c.from);
    press(kCentre);
    move(kCentre + Vec2(0, c.pull));
    release(kCentre + Vec2(0, c.pull));
    float furthest = stripY();
    while (selector.sliding()) {
        frames(1);
        // The frame that ends the slide also makes the jump, so its position is left out and
        // furthest keeps the last one seen while sliding.
        if (selector.sliding()) {
            furthest = stripY();
        }
    }
    // Frames rarely hit the end of the slide exactly, so the last position may fall short by a
    // fifth of the jump: 456 * 0.2 = 91.2 in both cases.
    EXPECT_NEAR(furthest, c.slideEnd, std::abs(c.slideEnd - c.restY) * 0.2f);
    EXPECT_FLOAT_EQ(stripY(), c.restY);
    EXPECT_EQ(reported, std::vector<int>{c.reported});
}

INSTANTIATE_TEST_SUITE_P(Ends, WeatherWrapTest,
                         ::testing::Values(WrapCase{"LastOnToFirst", 3, 20, 570, 114, 0},
                                           WrapCase{"FirstBackToLast", 0, -20, 0, 456, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeatherDragTest, LeavingTheSelectorWhilePressedChangesTheWeatherThen) {
    reported.clear();
    press(kCentre);
    move(kCentre + Vec2(0, -40));
    // The window reaches 57 to each side of its centre, so 200 to the right is outside. The
    // earlier pull of 40 down decides the direction.
    move(kCentre + Vec2(200, -40));
    EXPECT_TRUE(selector.sliding());
    seconds(0.5);
    EXPECT_EQ(reported, std::vector<int>{0});
    release(kCentre + Vec2(200, -40));
    seconds(0.5);
    EXPECT_EQ(reported, std::vector<int>{0}) << "the release after the exit changes nothing";
}

// The back key with a finger on the selector: that press ends on another screen. Back in the
// world the strip rests on its weather instead of following a finger that is not there.
TEST_F(WeatherDragTest, HiddenWhilePressedTheSelectorRestsOnItsWeatherAgain) {
    reported.clear();
    press(kCentre);
    move(kCentre + Vec2(0, -30));
    window.setActive(false);
    release(kCentre + Vec2(0, -300));
    window.setActive(true);
    // A selector that still believed it was pressed would follow this move and leave 228.
    move(kCentre + Vec2(0, -200));
    seconds(0.5);
    EXPECT_EQ(stripY(), 228);
    EXPECT_FALSE(selector.sliding());
    EXPECT_TRUE(reported.empty());
    press(kCentre);
    release(kCentre);
    seconds(0.3);
    EXPECT_EQ(reported, std::vector<int>{2}) << "and answers the next tap";
}

TEST_F(WeatherDragTest, PressesDuringASlideOrWhileFrozenAreIgnored) {
    reported.clear();
    press(kCentre);
    release(kCentre);
    // This second tap falls into the running slide. It is dropped and not kept for later, so a
    // single report arrives.
    press(kCentre);
    release(kCentre);
    seconds(0.6);
    EXPECT_EQ(reported, std::vector<int>{2});

    selector.interactable = false;
    press(kCentre);
    release(kCentre);
    seconds(0.6);
    EXPECT_EQ(reported, std::vector<int>{2});
    EXPECT_FLOAT_EQ(stripY(), 342);
}

// Frozen while a finger pulls it (a figure picked up meanwhile), the selector must still let go
// of that finger: afterwards it rests on its weather instead of following every later drag.
TEST_F(WeatherDragTest, AReleaseOrExitWhileFrozenStillEndsThePress) {
    for (const bool exits : {false, true}) {
        SCOPED_TRACE(exits ? "exit" : "release");
        reported.clear();
        press(kCentre);
        move(kCentre + Vec2(0, 30));
        selector.interactable = false;
        if (exits) {
            move(kCentre + Vec2(200, 30));
        }
        release(kCentre + Vec2(exits ? 200 : 0, 30));
        selector.interactable = true;
        press({100, 100});
        move({100, 300});
        EXPECT_EQ(stripY(), 228) << "the strip rests on the sun";
        release({100, 300});
        seconds(0.5);
        EXPECT_TRUE(reported.empty());
        EXPECT_FALSE(selector.sliding());
    }
}

TEST_F(WeatherDragTest, AFrozenSelectorHoldsItsSlideUntilItMayMoveAgain) {
    reported.clear();
    press(kCentre);
    release(kCentre);
    selector.interactable = false;
    // Taken mid-slide, after the frame that ran with the release. The slide must stay here for a
    // whole second and then finish, not start over or jump to its end.
    const float frozenAt = stripY();
    seconds(1);
    EXPECT_EQ(stripY(), frozenAt);
    EXPECT_TRUE(reported.empty());
    selector.interactable = true;
    seconds(0.3);
    EXPECT_EQ(reported, std::vector<int>{2});
}

} // namespace
