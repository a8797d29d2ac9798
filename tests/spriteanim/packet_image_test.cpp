/*
 * Checks how an image places itself inside its parent from a table of frames. The name of the
 * sprite picks a frame, the parent's size divided by the frame's source size gives a scale for
 * each axis, and the frame's offset and size are multiplied by it. The tests change the sprite,
 * the table or the parent's size, then read the node's anchors, position and size. Many expect no
 * movement, since an image without a usable frame keeps its last placement.
 */
#include "spriteanim/PacketImage.h"

#include "platform/assets/assets.h"
#include "platform/scene/node.h"
#include "platform/scene/screen_point.h"

#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A name is enough here, because frames are looked up by it; no texture is needed.
SpriteRef spriteNamed(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

std::shared_ptr<TexturePackerFrame> table(std::vector<FrameData> frames) {
    auto t = std::make_shared<TexturePackerFrame>();
    t->frames = std::move(frames);
    return t;
}

class PacketImageTest : public testsupport::EngineTest {
protected:
    // The box is hidden so that an image added to it does not start before its table is set. Its
    // sides differ on purpose: a 100 x 100 source is scaled by 2 across and 1 down, so swapped
    // axes would show.
    PacketImageTest() {
        frames(1);
        box.sizeDelta = {200, 100};
        box.setActive(false);
    }

    // The image is created (and builds its dictionaries) when the box is shown.
    PacketImage& image(std::shared_ptr<TexturePackerFrame> frames) {
        // The table must be in place before the box is shown, because showing it builds the
        // dictionaries.
        auto& img = box.createChild("Frame").addComponent<PacketImage>();
        img.frameData = std::move(frames);
        box.setActive(true);
        return img;
    }

    Node& box = root().createChild("Box");
    // Name, then offset and size of the frame, then the size of the source picture. The offset is
    // from the top left corner with y pointing up, so -20 is 20 down.
    const FrameData run{"run", {10, -20, 50, 40}, {100, 100}};
    const FrameData wildcard{"*", {0, 0, 100, 50}, {100, 100}};
};

TEST_F(PacketImageTest, FrameIsScaledToFillTheParentFromItsTopLeftCorner) {
    auto& img = image(table({run}));
    img.setSprite(spriteNamed("run"));
    img.SetPosition(false);
    EXPECT_EQ(img.node().anchorMin, Vec2(0, 1));
    EXPECT_EQ(img.node().anchorMax, Vec2(0, 1));
    EXPECT_EQ(img.node().pivot, Vec2(0, 1));
    // Across, 200 / 100 = 2 turns offset 10 into 20 and width 50 into 100; down, the scale is 1,
    // so -20 and 40 stay.
    EXPECT_EQ(img.node().anchoredPosition, Vec2(20, -20));
    EXPECT_EQ(img.node().sizeDelta, Vec2(100, 40));
}

TEST_F(PacketImageTest, ChangingTheSpritePlacesTheImage) {
    auto& img = image(table({run}));
    // No call to SetPosition follows: setting the sprite must place the image by itself.
    img.setSprite(spriteNamed("run"));
    EXPECT_EQ(img.node().anchoredPosition, Vec2(20, -20)) << "by the sprite shown";
    img.setOverrideSprite(spriteNamed("unknown"));
    EXPECT_EQ(img.node().anchoredPosition, Vec2(20, -20)) << "an unknown override moves nothing";
}

TEST_F(PacketImageTest, UnknownSpriteFallsBackToTheWildcardOrStays) {
    auto& withWildcard = image(table({run, wildcard}));
    withWildcard.setSprite(spriteNamed("jump"));
    withWildcard.SetPosition(false);
    EXPECT_EQ(withWildcard.node().sizeDelta, Vec2(200, 50));

    // The box is already showing, so this image starts without a table and gets it through the
    // setter instead.
    auto& without = box.createChild("Other").addComponent<PacketImage>();
    without.setTexturePacker(table({run}));
    without.node().anchoredPosition = {7, 7};
    without.setSprite(spriteNamed("jump"));
    without.SetPosition(false);
    EXPECT_EQ(without.node().anchoredPosition, Vec2(7, 7));
}

TEST_F(PacketImageTest, NewTableWithoutTheSpriteLeavesTheImageUntilAKnownSpriteShows) {
    auto& img = image(table({run}));
    img.setSprite(spriteNamed("run"));
    img.SetPosition(false);
    // The new table has neither "run" nor a wildcard, so the next placement finds no frame and the
    // old position stands.
    img.setTexturePacker(table({{"walk", {0, 0, 10, 10}, {100, 100}}}));
    img.SetPosition(false);
    EXPECT_EQ(img.node().anchoredPosition, Vec2(20, -20));
    img.setSprite(spriteNamed("walk"));
    EXPECT_EQ(img.node().sizeDelta, Vec2(20, 10));
}

TEST_F(PacketImageTest, ParentMeasuredAtCreationAsEmptyIsMeasuredAgain) {
    // An empty parent size is not kept: setting the sprite measures the box again. Once a real
    // size is held, only SetPosition(true) replaces it, and 50 x 400 / 100 then gives a width of
    // 200.
    box.sizeDelta = {0, 0};
    auto& img = image(table({run}));
    box.sizeDelta = {200, 100};
    img.setSprite(spriteNamed("run"));
    EXPECT_EQ(img.node().sizeDelta, Vec2(100, 40));

    box.sizeDelta = {400, 100}; // followed only when asked to measure again
    img.SetPosition(false);
    EXPECT_EQ(img.node().sizeDelta, Vec2(100, 40));
    img.SetPosition(true);
    EXPECT_EQ(img.node().sizeDelta, Vec2(200, 40));
}

TEST_F(PacketImageTest, RepeatedNameStopsTheDictionaries) {
    auto& img = image(table({run, run, {"walk", {0, 0, 10, 10}, {100, 100}}}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "the frame table names \"run\" twice"));
    img.setSprite(spriteNamed("walk"));
    // Had "walk" been found, the size would be 20 x 10; this is the node's untouched size.
    EXPECT_EQ(img.node().sizeDelta, Vec2(100, 100)) << "names after the repeat are not found";
}

TEST_F(PacketImageTest, NoTableOrNoSpritePlacesNothing) {
    auto& img = image(nullptr);
    img.node().anchoredPosition = {3, 4};
    img.setSprite(spriteNamed("run"));
    img.SetPosition(true);
    img.SetEditorPosition();
    EXPECT_EQ(img.node().anchoredPosition, Vec2(3, 4));
    EXPECT_EQ(img.node().anchorMin, Vec2(0.5f, 0.5f));
}

TEST_F(PacketImageTest, EditorPlacementReadsTheTableDirectly) {
    auto& img = image(table({{"*", {0, 0, 10, 10}, {100, 100}}, run, wildcard}));
    // Writing the field directly places nothing, so the result comes from SetEditorPosition alone.
    // The first wildcard would have given 20 x 10.
    img.sprite = spriteNamed("jump");
    img.SetEditorPosition();
    EXPECT_EQ(img.node().sizeDelta, Vec2(200, 50)) << "the last wildcard";
    img.sprite = spriteNamed("run");
    img.SetEditorPosition();
    EXPECT_EQ(img.node().anchoredPosition, Vec2(20, -20));
}

TEST_F(PacketImageTest, AnimatedValuesPlaceByTheSpriteNotTheOverride) {
    auto& img = image(table({run, {"walk", {0, 0, 10, 10}, {100, 100}}}));
    img.sprite = spriteNamed("run");
    img.overrideSprite = spriteNamed("walk");
    // The fields were written without their setters, as an animation does, so this call does the
    // placing. The override's frame would give 20 x 10.
    img.didApplyAnimationProperties();
    EXPECT_EQ(img.node().sizeDelta, Vec2(100, 40));
}

TEST_F(PacketImageTest, AFrameWhoseSourceIsUnderAPixelIsNotPlaced) {
    // 200 / 1e-30 times sixteen million is past every float: placed, it would be at infinity.
    const FrameData tiny{"tiny", {1, -7, 16000000, 38}, {1e-30f, 45}};
    // A source width of zero would mean dividing by zero.
    const FrameData none{"none", {0, 0, 50, 40}, {0, 100}};
    auto& img = image(table({run, tiny, none}));
    img.setSprite(spriteNamed("run"));
    for (const char* name : {"tiny", "none"}) {
        SCOPED_TRACE(name);
        img.setSprite(spriteNamed(name));
        img.SetPosition(false);
        EXPECT_EQ(img.node().anchoredPosition, Vec2(20, -20)) << "left where it was";
        EXPECT_EQ(img.node().sizeDelta, Vec2(100, 40));
    }
    // Two names, each placed twice, make four.
    EXPECT_EQ(log.count("a frame's source picture is under a pixel; it is not placed"), 4)
        << "each placement, by the new sprite and by SetPosition";
}

TEST_F(PacketImageTest, TrimmedFrameOfATableLandsWhereItSatInItsSourcePicture) {
    const std::string previousRoot = Assets::instance().root();
    Assets::instance().setRoot("tests/spriteanim");
    auto walk = Assets::instance().load<TexturePackerFrame>("fixtures/walk");
    // The root is shared with other tests, so it is put back before the assertion, which would
    // leave the test early on failure.
    Assets::instance().setRoot(previousRoot);
    ASSERT_TRUE(walk);
    box.sizeDelta = {64, 64};
    auto& img = image(walk);
    img.setSprite(spriteNamed("walk_1"));
    img.SetPosition(false);
    // walk_1 sat 12 pixels from the left and 6 from the top of its 64 x 64 source picture.
    const Rect source = screenRect(box);
    const Rect frame = screenRect(img.node());
    // Dividing by this takes out whatever scale the screen applies, leaving distances in source
    // pixels.
    const float perSourcePixel = source.width / 64;
    EXPECT_FLOAT_EQ((frame.x - source.x) / perSourcePixel, 12);
    // Screen y grows upwards, so the gap at the top is the difference between the upper edges.
    EXPECT_FLOAT_EQ((source.max().y - frame.max().y) / perSourcePixel, 6);
    EXPECT_EQ(frame.size() / perSourcePixel, Vec2(40, 50));
}

} // namespace
