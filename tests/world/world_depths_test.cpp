/*
 * Drops copies of figure templates into the fixture's world, lets simulated time run, then checks
 * where the figures rest, how large they are and in what order they stand among the world's
 * children. Walkers must end on one of three ground lines, while fliers must stay in the band
 * above 300. Local y is 0 at the world's top and -600 at its floor, so the tests add or subtract
 * the world height to work with heights above the floor. Tests whose outcome depends on chance
 * seed the shared random generator before dropping anything.
 */
#include "platform/core/random.h"
#include "world/DepthOrder.h"
#include "world/WorldDepths.h"
#include "world_fixture.h"

#include <algorithm>
#include <set>

using platform::Node;

namespace {

// Three lines 60 units apart, the farther ones drawn smaller, and the upper half of the world
// (600 high) for the fliers.
const WorldDepths kDepths{{{0, 1}, {60, 0.9f}, {120, 0.8f}}, 300, 600};

} // namespace

class WorldDepthsTest : public WorldTest {
protected:
    WorldDepthsTest() { world.addComponent<DepthOrder>(); }

    // The depths are set before any frame runs, so the first update already sees them. Here y is
    // local: -100 means a height of 500.
    WordItem& drop(const Node& figureTemplate, float x, float y) {
        WordItem& item = place(figureTemplate, x, y);
        item.depths = kDepths;
        return item;
    }
    float liftOf(const WordItem& item) const { return at(item).y + kWorldHeight; }
};

TEST_F(WorldDepthsTest, AGroundFigureLandsOnTheLineNearestWhereItWasLetGo) {
    const auto walker = figureTemplate();
    struct Case {
        float letGoAt; // height above the floor
        float line;
        float scale;
    };
    // The midpoints between lines are 30 and 90, so 25 falls back to 0 while 40 goes to 60.
    // Heights of -20 and 170 lie outside the lines and take the nearest end one.
    for (const Case c : {Case{-20, 0, 1}, Case{25, 0, 1}, Case{40, 60, 0.9f}, Case{100, 120, 0.8f},
                         Case{170, 120, 0.8f}}) {
        SCOPED_TRACE(c.letGoAt);
        WordItem& item = drop(*walker, 500, c.letGoAt - kWorldHeight);
        seconds(2);
        EXPECT_FLOAT_EQ(liftOf(item), c.line);
        EXPECT_FLOAT_EQ(item.node().localScale.y, c.scale);
        platform::destroy(item.node());
    }
}

TEST_F(WorldDepthsTest, FiguresLetGoHighInTheSkyAreSpreadOverEveryLine) {
    platform::Random::instance().seed(7);
    const auto walker = figureTemplate();
    std::vector<WordItem*> items;
    for (int i = 0; i < 12; ++i) {
        // Height 500 is in the sky; by nearness alone all twelve would land on 120.
        items.push_back(&drop(*walker, 80.0f * i, -100));
    }
    seconds(3);
    std::set<float> lines;
    for (const WordItem* item : items) {
        lines.insert(liftOf(*item));
    }
    // The match is exact, so a figure still falling would add a stray height and fail the test.
    EXPECT_EQ(lines, (std::set<float>{0, 60, 120}));
}

TEST_F(WorldDepthsTest, LowerFiguresAreDrawnInFrontAndFliersOverTheGround) {
    const auto walker = figureTemplate("Walker");
    const auto flier = figureTemplate("Flier");
    flier->getComponent<WordItem>()->canFly = true;
    // Dropped in an order that is not the order of depth.
    drop(*flier, 100, -150).node().setName("FlierHigh");
    drop(*walker, 200, 60 - kWorldHeight).node().setName("Middle");
    drop(*walker, 300, -kWorldHeight).node().setName("Near");
    drop(*flier, 400, -250).node().setName("FlierLow");
    drop(*walker, 500, 120 - kWorldHeight).node().setName("Far");
    seconds(1);
    std::vector<std::string> order;
    for (const auto& child : world.children()) {
        order.push_back(child->name());
    }
    // Later children are drawn in front. Of the fliers, the one at height 350 follows the one at
    // 450.
    EXPECT_EQ(order, (std::vector<std::string>{"Far", "Middle", "Near", "FlierHigh", "FlierLow"}));
}

TEST_F(WorldDepthsTest, FliersComeIntoTheSkyBandAndWanderOverItsHeight) {
    platform::Random::instance().seed(3);
    auto flier = figureTemplate();
    flier->getComponent<WordItem>()->canFly = true;
    // Replaces the fixture's 1000, which would allow no behaviour choice within the 60 seconds
    // below.
    flier->getComponent<WordItem>()->changeStateTime = 2;
    // All let go at one point, as a child drops one bird after another from the same spot.
    std::vector<WordItem*> items;
    for (int i = 0; i < 8; ++i) {
        items.push_back(&drop(*flier, 500, -50));
    }
    frames(1);
    // The band's top keeps the whole figure (100 high) inside the world.
    for (const WordItem* item : items) {
        // Let go at 550, they are brought down to 600 - 100 = 500 within one frame.
        EXPECT_FLOAT_EQ(liftOf(*item), 500);
    }
    seconds(60);
    float low = kWorldHeight, high = 0;
    for (const WordItem* item : items) {
        low = std::min(low, liftOf(*item));
        high = std::max(high, liftOf(*item));
        EXPECT_GE(liftOf(*item), 300);
        EXPECT_LE(liftOf(*item), 500);
    }
    EXPECT_GT(high - low, 100) << "spread over the band, not at one height";
}
