/*
 * Checks how a packed atlas table becomes sprites, both through loadSpriteSheet and
 * parseSpriteSheet and as a TexturePackerFrame asset. The fixture points the process-wide assets
 * root at the test folder and captures the log, since a bad frame or flag is reported there while
 * the rest of the sheet still loads. A table whose overall structure is wrong yields no sheet at
 * all. Some tests read the fixture file, and the others build small JSON tables in place to
 * isolate one rule.
 */
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/graphics/sprite_sheet.h"
#include "spriteanim/TexturePackerFrame.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

// The fixture table sits in tests/spriteanim/fixtures; tests run from the source root.
class SpriteSheetTest : public ::testing::Test {
protected:
    SpriteSheetTest() {
        Log::setStderrEcho(false);
        // The root outlives a single test, so the old one is kept here and put back by the
        // destructor.
        previousRoot_ = Assets::instance().root();
        Assets::instance().setRoot("tests/spriteanim");
    }
    ~SpriteSheetTest() override { Assets::instance().setRoot(previousRoot_); }

    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so it also hears anything logged during set-up.
    testsupport::LogCapture log;

private:
    std::string previousRoot_;
};

TEST_F(SpriteSheetTest, FramesBecomeSpritesInTheTablesOrder) {
    const auto sheet = loadSpriteSheet("fixtures/walk");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->texture->path, "fixtures/walk.png");
    EXPECT_EQ(sheet->texture->width, 128);
    // A fatal check, because the lines below index up to frames[2].
    ASSERT_EQ(sheet->frames.size(), 3u) << "the malformed frame is left out";
    EXPECT_EQ(sheet->frames[0].sprite->name, "walk_1");
    EXPECT_EQ(sheet->frames[1].sprite->name, "walk_0");
    EXPECT_EQ(sheet->frames[2].sprite->name, "walk_2");

    // Table rectangles count y from the top of the texture, sprites from the bottom.
    EXPECT_EQ(sheet->frames[0].sprite->rect, (Rect{64, 78, 40, 50}));
    EXPECT_TRUE(sheet->frames[0].trimmed);
    // The offset runs from the source picture's top left corner with y negative downwards, so -6
    // means 6 pixels below the top.
    EXPECT_EQ(sheet->frames[0].spriteSourceSize, (Rect{12, -6, 40, 50}));
    EXPECT_EQ(sheet->frames[0].sourceSize, Vec2(64, 64));
    // A rotated frame lies turned in the atlas: 20 wide and 30 high there.
    EXPECT_TRUE(sheet->frames[2].rotated);
    EXPECT_EQ(sheet->frames[2].sprite->rect, (Rect{0, 34, 20, 30}));
    // The address is compared, because find returns a pointer into the sheet's own frames rather
    // than a copy. It is valid only while the sheet lives.
    EXPECT_EQ(sheet->find("walk_0"), &sheet->frames[1]);
    EXPECT_EQ(sheet->find("walk_9"), nullptr);

    EXPECT_TRUE(log.contains(LogLevel::Warning, "The frame \"broken\" of the sprite sheet "
                                                "fixtures/walk.png is malformed; it is left out"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "is rotated in its atlas; it is drawn turned"));
}

TEST_F(SpriteSheetTest, MalformedTablesGiveNothing) {
    // In order: a top level that is no object, no meta, no atlas size, frames that are a number,
    // then sizes that are too large, zero and negative. The large width, 12400000000, is beyond
    // the 2147483647 that a 32-bit int can hold.
    const nlohmann::json cases[] = {
        nlohmann::json::array(),
        {{"frames", nlohmann::json::object()}},
        {{"frames", nlohmann::json::object()}, {"meta", {{"image", "a.png"}}}},
        {{"frames", 3}, {"meta", {{"image", "a.png"}, {"size", {{"w", 8}, {"h", 8}}}}}},
        // Atlas sizes that are no picture's, one far past what an int holds.
        {{"frames", nlohmann::json::object()},
         {"meta", {{"image", "a.png"}, {"size", {{"w", 124e8}, {"h", 128}}}}}},
        {{"frames", nlohmann::json::object()},
         {"meta", {{"image", "a.png"}, {"size", {{"w", 8}, {"h", 0}}}}}},
        {{"frames", nlohmann::json::object()},
         {"meta", {{"image", "a.png"}, {"size", {{"w", -8}, {"h", 8}}}}}},
    };
    for (const auto& table : cases) {
        // The dumped table in the message tells which case of the loop failed.
        EXPECT_FALSE(parseSpriteSheet(table, "").has_value()) << table.dump();
    }
    // A missing file gives the same empty result as a malformed table, not an exception.
    EXPECT_FALSE(loadSpriteSheet("fixtures/missing").has_value());
}

// A frame no atlas could hold would reach the renderer's whole-pixel casts out of their range.
TEST_F(SpriteSheetTest, AFrameFarOutsideAnyPictureIsLeftOut) {
    const nlohmann::json square = {{"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}};
    // The two frames differ only in x, so the position alone must be what excludes "far". Its
    // neighbour has to stay, which shows that one bad frame does not reject the sheet.
    nlohmann::json far = square;
    far["x"] = 1e30;
    const nlohmann::json table = {
        {"frames", {{"far", {{"frame", far}}}, {"near", {{"frame", square}}}}},
        {"meta", {{"image", "a.png"}, {"size", {{"w", 8}, {"h", 8}}}}}};
    const auto sheet = parseSpriteSheet(table, "");
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->frames.size(), 1u);
    EXPECT_EQ(sheet->frames[0].sprite->name, "near");
    // With an empty folder the texture path is just the image name, without a leading slash.
    EXPECT_TRUE(log.contains(LogLevel::Warning,
                             "The frame \"far\" of the sprite sheet a.png is malformed"));
}

// The same file read as an asset gives walk_0 first, whereas loadSpriteSheet gives walk_1 first.
// Code that pairs the two must match by name, not by index.
TEST_F(SpriteSheetTest, FrameTableAssetKeepsTheSourceRecords) {
    const auto table = Assets::instance().load<TexturePackerFrame>("fixtures/walk");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->frames.size(), 3u);
    // A data asset is read sorted by name.
    EXPECT_EQ(table->frames[0].name, "walk_0");
    EXPECT_EQ(table->frames[1].name, "walk_1");
    EXPECT_EQ(table->frames[1].spriteSourceSize, (Rect{12, -6, 40, 50}));
    EXPECT_EQ(table->frames[1].sourceSize, Vec2(64, 64));
}

TEST_F(SpriteSheetTest, ArrayTablesNameFramesByTheirFileName) {
    // The names run "b" then "a", so a reader that sorted them would fail the check on frames[0].
    const nlohmann::json table = {
        {"frames",
         {{{"filename", "b"}, {"frame", {{"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}}}},
          {{"filename", "a"}, {"frame", {{"x", 4}, {"y", 0}, {"w", 4}, {"h", 4}}}}}},
        {"meta", {{"image", "sheet.png"}, {"size", {{"w", 8}, {"h", 4}}}}}};
    const auto sheet = parseSpriteSheet(table, "art");
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->frames.size(), 2u);
    EXPECT_EQ(sheet->frames[0].sprite->name, "b");
    // The image name in the table is relative to the folder passed to the parser.
    EXPECT_EQ(sheet->texture->path, "art/sheet.png");
    // Untrimmed frames without source records fill a source picture of their own size.
    EXPECT_EQ(sheet->frames[1].spriteSourceSize, (Rect{0, 0, 4, 4}));
    EXPECT_EQ(sheet->frames[1].sourceSize, Vec2(4, 4));
}

} // namespace

TEST_F(SpriteSheetTest, AWrongTypedFlagIsNamedAndReadAsUnset) {
    // A string and a number stand where booleans belong. Neither is converted: "yes" and 1 both
    // read as false, and each is reported once under its frame's name. The second frame has a
    // proper flag and no "rotated" at all, so it must add nothing to the log.
    const nlohmann::ordered_json table = {
        {"frames",
         {{"walk_0",
           {{"frame", {{"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}}},
            {"rotated", "yes"},
            {"trimmed", 1}}},
          {"walk_1", {{"frame", {{"x", 4}, {"y", 0}, {"w", 4}, {"h", 4}}}, {"trimmed", true}}}}},
        {"meta", {{"image", "sheet.png"}, {"size", {{"w", 8}, {"h", 4}}}}}};
    const auto sheet = parseSpriteSheet(table, "art");
    ASSERT_TRUE(sheet.has_value());
    ASSERT_EQ(sheet->frames.size(), 2u);
    EXPECT_FALSE(sheet->frames[0].rotated);
    EXPECT_FALSE(sheet->frames[0].trimmed);
    EXPECT_TRUE(sheet->frames[1].trimmed);
    EXPECT_EQ(log.count("art/sheet.png, frame \"walk_0\": \"rotated\" is not a boolean"), 1);
    EXPECT_EQ(log.count("art/sheet.png, frame \"walk_0\": \"trimmed\" is not a boolean"), 1);
    // Nothing else is reported: the frames stay in, and an absent flag is no fault.
    EXPECT_EQ(log.lines().size(), 2u);
}
