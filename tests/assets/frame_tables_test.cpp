/*
 * Finds sprite sheets by their content and checks their geometry against the atlas size each one
 * declares. The search walks the whole assets folder and parses each JSON file through
 * baked::json, so a malformed one fails the test even if it is no sheet. Paths stay relative to
 * the root throughout, because the baked helpers prepend it themselves.
 */
#include "baked_assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using nlohmann::json;

// Every frame table among the baked assets: the game's sprite sheets, whoever bakes them.
std::vector<std::string> frameTables() {
    std::vector<std::string> tables;
    const std::filesystem::path root = baked::root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        const json table = baked::json(relative);
        // Both keys together mark a sheet; other JSON files are passed over.
        if (table.is_object() && table.contains("frames") && table.contains("meta")) {
            tables.push_back(relative);
        }
    }
    return tables;
}

// Reads a number one level down, or -1 when the object or the number is absent. That fails the
// checks that ask for a positive size or a position of at least 0.
int field(const json& record, const char* object, const char* name) {
    return record.contains(object) ? record[object].value(name, -1) : -1;
}

TEST(BakedFrameTables, EveryFrameIsNamedOnceAndLiesInsideItsAtlas) {
    const auto tables = frameTables();
    ASSERT_FALSE(tables.empty()) << "no sprite sheet under " << baked::root();
    for (const auto& relative : tables) {
        SCOPED_TRACE(relative);
        const json table = baked::json(relative);
        const json& meta = table["meta"];
        const std::filesystem::path folder = std::filesystem::path(relative).parent_path();
        EXPECT_TRUE(baked::exists((folder / meta.value("image", "")).string())) << "its atlas";
        const int atlasW = field(meta, "size", "w");
        const int atlasH = field(meta, "size", "h");
        ASSERT_GT(atlasW, 0);
        ASSERT_GT(atlasH, 0);
        std::set<std::string> names;
        const json& frames = table["frames"];
        ASSERT_FALSE(frames.empty());
        for (const auto& [key, record] : frames.items()) {
            // Frames come in two layouts: an array whose records carry their filename, or an
            // object keyed by name.
            const std::string name = frames.is_array() ? record.value("filename", "") : key;
            SCOPED_TRACE(name);
            EXPECT_TRUE(names.insert(name).second) << "named twice";
            const int x = field(record, "frame", "x"), y = field(record, "frame", "y");
            const int w = field(record, "frame", "w"), h = field(record, "frame", "h");
            const bool rotated = record.value("rotated", false);
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_GT(w, 0);
            EXPECT_GT(h, 0);
            // A rotated frame lies on its side in the atlas, so its width and height swap there. A
            // 30 by 50 frame rotated at x = 100 reaches 150 across, not 130.
            EXPECT_LE(x + (rotated ? h : w), atlasW);
            EXPECT_LE(y + (rotated ? w : h), atlasH);
            const int sourceW = field(record, "sourceSize", "w");
            const int sourceH = field(record, "sourceSize", "h");
            EXPECT_GT(sourceW, 0);
            EXPECT_GT(sourceH, 0);
            // The trimmed picture sits at an offset within its source: in a source 64 wide, an
            // offset of 10 leaves room for at most 54.
            EXPECT_LE(field(record, "spriteSourceSize", "x") + w, sourceW) << "trim outside source";
            EXPECT_LE(field(record, "spriteSourceSize", "y") + h, sourceH) << "trim outside source";
        }
    }
}

TEST(BakedFrameTables, EveryLanguageHasItsFlag) {
    const json frames = baked::json("sprites/flags.json").value("frames", json::object());
    // Each flag's frame is named by its language code, as in flag_es.
    for (const char* code :
         {"es", "en", "pt", "zh", "ja", "ko", "fr", "it", "de", "ru", "tk", "hi"}) {
        EXPECT_TRUE(frames.contains(std::string("flag_") + code)) << code;
    }
}

} // namespace
