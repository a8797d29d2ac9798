#include "world_fixture.h"

#include "world/ListItem.h"
#include "world/ShapeListDragger.h"

#include <gtest/gtest.h>

using platform::Vec2;
using platform::Vec3;

namespace {

// The name is all these tests need from a sprite: it tells the normal icon of a shape from its
// locked one.
platform::SpriteRef sprite(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
}

// A palette 500 wide whose left edge is at screen x 100, with a row of 8 icons, 80 wide and
// 100 apart, so the row is 800 wide and there are gaps between the icons.
class PaletteTest : public WorldTest {
protected:
    PaletteTest() {
        // The dragger is already on the node, because member initialisers run before this body.
        // Deactivating the node lets the layout, Content and Items be filled in before the palette
        // is shown.
        paletteNode.setActive(false);
        model = std::make_shared<ShapeModel>();
        for (int i = 0; i < 8; ++i) {
            ShapeModel::Shape figure;
            figure.icon = sprite("icon" + std::to_string(i));
            figure.icon_ = sprite("locked" + std::to_string(i));
            model->data.push_back(figure);
        }
        // Anchored to the lower left corner with the pivot at its left middle, the palette spans x
        // 100 to 600 and y 50 to 150.
        paletteNode.anchorMin = paletteNode.anchorMax = {0, 0};
        paletteNode.pivot = {0, 0.5f};
        paletteNode.anchoredPosition = {100, 100};
        paletteNode.sizeDelta = {500, 100};
        paletteNode.addComponent<platform::Image>();
        row.anchorMin = row.anchorMax = {0, 0.5f};
        row.pivot = {0, 0.5f};
        row.sizeDelta = {800, 100};
        palette.Content = &row;
        for (int i = 0; i < 8; ++i) {
            platform::Node& item = row.createChild("Item" + std::to_string(i));
            item.anchorMin = item.anchorMax = {0, 0.5f};
            // Item i has its middle at 50 + 100 * i in the row. With the row at x 0, item 1 is
            // centred on screen x 100 + 150 = 250 and covers 210 to 290, which leaves a gap of 20
            // before item 2 starts at 310.
            item.anchoredPosition = {50.0f + 100 * i, 0};
            item.sizeDelta = {80, 100};
            platform::Node& icon = item.createChild("Icon");
            // An authored scale other than 1 shows that the small look is half of it, 0.6, and
            // that a press brings back 1.2 rather than plain 1.
            icon.localScale = {1.2f, 1.2f, 1};
            auto& listItem = item.addComponent<ListItem>();
            listItem.model = model;
            listItem.index = i;
            listItem.Icon = &icon.addComponent<platform::Image>();
            palette.Items.push_back(&item);
        }
        palette.StartDrag.addListener([this](int i) { started.push_back(i); });
        paletteNode.setActive(true);
        frames(1);
    }

    // The screen point of the middle of item i where the row is now.
    Vec2 itemAt(int i) const { return Vec2(palette.Items[i]->position()); }
    float rowX() const { return row.localPosition().x; }
    Vec3 iconScale(int i) const {
        return palette.Items[i]->getComponent<ListItem>()->Icon->node().localScale;
    }

    std::shared_ptr<ShapeModel> model;
    // The order of these members matters: the row is created under paletteNode and the dragger is
    // added to it, so paletteNode must be initialised first.
    platform::Node& paletteNode = root().createChild("Palette");
    platform::Node& row = paletteNode.createChild("Row");
    ShapeListDragger& palette = paletteNode.addComponent<ShapeListDragger>();
    std::vector<int> started;
};

TEST_F(PaletteTest, APressedIconShowsAtItsAuthoredSizeAndTheOthersStaySmall) {
    press(itemAt(2));
    // Only the first five items are checked, which are the ones that fit into the palette's width
    // of 500 while the row is at x 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(iconScale(i), i == 2 ? Vec3(1.2f, 1.2f, 1) : Vec3(0.6f, 0.6f, 1)) << i;
    }
}

TEST_F(PaletteTest, PullingUpPastTheThresholdReportsTheIconUnderTheFingerOnce) {
    const Vec2 start = itemAt(1);
    press(start);
    // The two moves bracket the threshold: 26 up is not enough and 27 is. The later moves, still
    // further up, must not report the same pull again.
    move(start + Vec2(0, 26));
    EXPECT_TRUE(started.empty());
    move(start + Vec2(0, 27));
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_EQ(log.count("Drag item"), 1);
    move(start + Vec2(0, 40));
    move(start + Vec2(0, 45));
    EXPECT_EQ(started, std::vector<int>{1});
}

// The back key under a finger on the palette: that press ends on another screen. Shown again,
// a finger that only passes over the icons neither pulls a figure out nor scrolls the row.
TEST_F(PaletteTest, HiddenWhilePressedThePaletteForgetsThatPress) {
    press(itemAt(1));
    paletteNode.setActive(false);
    // The palette is inactive now, so it does not hear this release.
    release(itemAt(1) + Vec2(0, 300));
    paletteNode.setActive(true);
    const float rowBefore = rowX();
    // This press starts above the palette. The moves then enter it 35 up, which is past the pull
    // threshold, and 60 to the side, which would scroll, so a remembered press would show up
    // either way.
    press(itemAt(3) + Vec2(0, 300));
    move(itemAt(3) + Vec2(0, 35));
    move(itemAt(3) + Vec2(-60, 5));
    release(itemAt(3) + Vec2(-60, 5));
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(rowX(), rowBefore);
}

// How a press on icon 2 ends, and whether the icon is still shown pressed afterwards: only a
// figure drag keeps it so, until the world page says the figure came out or was dropped.
struct PressEnd {
    const char* name;
    std::vector<Vec2> moves;
    bool release;
    bool staysPressed;
};

class PressedLookTest : public PaletteTest, public ::testing::WithParamInterface<PressEnd> {};

TEST_P(PressedLookTest, ThePressedLookEndsWithAPressThatPulledNoFigure) {
    const PressEnd c = GetParam();
    const Vec2 start = itemAt(2);
    press(start);
    for (const Vec2 offset : c.moves) {
        move(start + offset);
    }
    if (c.release) {
        release(start + (c.moves.empty() ? Vec2{0, 0} : c.moves.back()));
    }
    EXPECT_EQ(iconScale(2), c.staysPressed ? Vec3(1.2f, 1.2f, 1) : Vec3(0.6f, 0.6f, 1));
    palette.ItemDropped();
    EXPECT_EQ(iconScale(2), Vec3(0.6f, 0.6f, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PressedLookTest,
    ::testing::Values(PressEnd{"Tap", {}, true, false},
                      PressEnd{"SlidOffDownwards", {{0, -30}, {0, -80}}, false, false},
                      PressEnd{"SlidOffAndLetGo", {{0, -80}}, true, false},
                      PressEnd{"PulledUpAndOut", {{0, 30}, {0, 120}}, false, true},
                      PressEnd{"PulledUpAndLetGo", {{0, 30}}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The figure is the one the finger pressed: a flick that is past the palette's edge in its first
// frame, or a pull that drifts over the next icon, still brings the pressed one.
TEST_F(PaletteTest, APullBringsTheFigureWhereThePressBegan) {
    for (const Vec2 pull : {Vec2{0, 150}, Vec2{70, 30}}) {
        SCOPED_TRACE(pull.x);
        started.clear();
        press(itemAt(2));
        move(itemAt(2) + pull);
        release(itemAt(2) + pull);
        EXPECT_EQ(started, std::vector<int>{2});
        palette.ItemDropped();
    }
}

// A pull as slow as a finger can go, one pixel a frame, from the top edge of an icon, its middle
// and its bottom edge: begun at the top, the finger has left the palette long before it has
// travelled far enough, and the press is still the one that pulls.
TEST_F(PaletteTest, ASlowPullBringsTheFigureWhereverOnTheIconItBegan) {
    for (const float startAbove : {48.0f, 0.0f, -48.0f}) {
        SCOPED_TRACE(startAbove);
        started.clear();
        const Vec2 start = itemAt(2) + Vec2(0, startAbove);
        press(start);
        for (int up = 1; up <= 40; ++up) {
            move(start + Vec2(0, static_cast<float>(up)));
        }
        EXPECT_EQ(started, std::vector<int>{2});
        release(start + Vec2(0, 40));
        palette.ItemDropped();
    }
}

// A sideways drag that strays over the palette's top edge still scrolls the row.
TEST_F(PaletteTest, TheRowFollowsASidewaysDragOffThePalette) {
    row.setLocalPosition({-100, 0, 0});
    const Vec2 start = itemAt(3) + Vec2(0, 45);
    press(start);
    move(start + Vec2(-30, 18));
    move(start + Vec2(-60, 20));
    EXPECT_EQ(rowX(), -160);
    release(start + Vec2(-60, 20));
    EXPECT_TRUE(started.empty());
}

TEST_F(PaletteTest, MovingDownOrUpBetweenIconsStartsNothing) {
    // Halfway between items 1 and 2, at screen x 300.
    const Vec2 gap = itemAt(1) + Vec2(50, 0);
    press(gap);
    move(gap + Vec2(0, -40));
    move(gap + Vec2(0, 35));
    EXPECT_TRUE(started.empty()) << "between two icons";
    // At x 340 the finger is over item 2, so that one is reported. What counts is the icon under
    // the finger at the time of the pull, not the one nearest to where the press began.
    move(gap + Vec2(40, 35));
    EXPECT_EQ(started, std::vector<int>{2}) << "once the finger is over one";
}

TEST_F(PaletteTest, SidewaysMovementScrollsTheRowFromWhereItWasAndDropsThePressedLook) {
    // Starting from a scrolled row shows that the movement is added to the row's position at the
    // press: -100 - 40 = -140. Adding it to 0 would give -40.
    row.setLocalPosition({-100, 0, 0});
    const Vec2 start = itemAt(3);
    press(start);
    move(start + Vec2(-10, 20));
    EXPECT_EQ(rowX(), -100) << "more up than sideways does not scroll";
    move(start + Vec2(-40, 10));
    EXPECT_EQ(rowX(), -140);
    EXPECT_EQ(iconScale(3), Vec3(0.6f, 0.6f, 1));
}

TEST_F(PaletteTest, ScrollingStopsAtBothEndsOfTheRow) {
    // Every move stays inside the palette: leaving it ends the press.
    const Vec2 start{580, 100};
    press(start);
    // Pulling right from x 0 would open a gap on the left, so the row stays at 0.
    move(start + Vec2(10, 0));
    EXPECT_EQ(rowX(), 0);
    // The finger asks for -400, but the row ends where its right edge meets the palette's: 500 -
    // 800 = -300.
    move(start + Vec2(-400, 0));
    EXPECT_EQ(rowX(), -300);
}

TEST_F(PaletteTest, CenterElementBringsAnItemInWithinTheScrollLimits) {
    palette.Items[4]->anchoredPosition = {450, 0};
    palette.Items[4]->sizeDelta = {100, 100};
    palette.CenterElement(4);
    EXPECT_EQ(rowX(), -300);
    // Neither limit, so that a move caused by the two indices outside 0 to 7 would be noticed.
    row.setLocalPosition({-50, 0, 0});
    palette.CenterElement(8);
    palette.CenterElement(-1);
    EXPECT_EQ(rowX(), -50);
    palette.CenterElement(0);
    EXPECT_EQ(rowX(), 0);
}

TEST_F(PaletteTest, ShowingThePaletteAgainShowsFiguresUnlockedMeanwhile) {
    auto icon = [&](int i) {
        return palette.Items[i]->getComponent<ListItem>()->Icon->activeSprite()->name;
    };
    EXPECT_EQ(icon(3), "locked3");
    // The unlock is written to the shared save while the palette is visible. Hiding and showing it
    // again is what makes the items pick their sprites anew, and shape 2 stays locked.
    SGamePackageSave::GetInstance().shapes[3] = true;
    paletteNode.setActive(false);
    paletteNode.setActive(true);
    EXPECT_EQ(icon(3), "icon3");
    EXPECT_EQ(icon(2), "locked2");
}

} // namespace
