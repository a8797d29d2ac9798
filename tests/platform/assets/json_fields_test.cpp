/*
 * Checks the reader that takes typed fields out of a JSON record with a default for each. A value
 * of the wrong type or outside its range gives the default and logs one warning naming the record
 * and the field, while a field that is absent gives the default silently. The tests count log
 * lines after each group of reads, so the order of the reads matters.
 */
#include "platform/assets/json_fields.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

TEST(JsonFields, AFieldOfTheWrongTypeKeepsItsDefaultWithOneWarning) {
    testsupport::LogCapture log;
    // Several bad values are near misses: 0 for a boolean, 2.5 for a whole number, and 4294967296,
    // which is 2 to the 32nd and too big for a 32-bit integer.
    const auto record = nlohmann::json::parse(R"({"flag": true, "count": 3, "size": 1.5,
        "name": "cat", "ids": [1, 2], "keys": ["a"], "badFlag": 0, "badCount": 2.5,
        "hugeCount": 4294967296, "badSize": null, "badName": 7, "badIds": [1, "2"],
        "badKeys": "a"})");
    const JsonFields fields(record, "figures.json, record 2");
    EXPECT_TRUE(fields.boolean("flag", false));
    EXPECT_EQ(fields.integer("count", 0), 3);
    EXPECT_FLOAT_EQ(fields.number("size", 0), 1.5f);
    EXPECT_FLOAT_EQ(fields.number("count", 0), 3) << "a whole number is a number too";
    EXPECT_EQ(fields.text("name"), "cat");
    EXPECT_EQ(fields.integers("ids"), (std::vector<int>{1, 2}));
    EXPECT_EQ(fields.texts("keys"), std::vector<std::string>{"a"});
    // Good fields log nothing, so the seven lines counted further down all come from the bad ones.
    EXPECT_EQ(log.lines().size(), 0u);

    EXPECT_TRUE(fields.boolean("badFlag", true));
    EXPECT_EQ(fields.integer("badCount", -1), -1);
    EXPECT_EQ(fields.integer("hugeCount", -1), -1);
    EXPECT_FLOAT_EQ(fields.number("badSize", 2), 2);
    EXPECT_EQ(fields.text("badName", "dog"), "dog");
    // One wrong element drops the whole list: [1, "2"] gives an empty list and not one holding
    // just the 1.
    EXPECT_TRUE(fields.integers("badIds").empty());
    EXPECT_TRUE(fields.texts("badKeys").empty());
    EXPECT_EQ(log.lines().size(), 7u) << "one warning per bad field";
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "figures.json, record 2: \"badFlag\" is not a boolean"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"badSize\" is not a number"));

    EXPECT_EQ(fields.integer("absent", 9), 9);
    // A record that is no object, here an array, acts like one with no fields.
    EXPECT_EQ(JsonFields(nlohmann::json::array(), "x").text("name", "none"), "none");
    EXPECT_EQ(log.lines().size(), 7u) << "a missing field is no fault";
}

// A number must be finite once it is a float, and inside its field's range: 1e308 is a number
// to JSON but infinity to the game.
TEST(JsonFields, ANumberOutsideItsRangeKeepsItsDefaultWithAWarningNamingTheField) {
    testsupport::LogCapture log;
    const auto record = nlohmann::json::parse(
        R"({"w": 1e308, "h": -1e39, "x": 1200, "y": 0, "turn": 3, "kind": 7, "small": 1e-30})");
    const JsonFields fields(record, "catalogue.json, record 4, piece 1");
    EXPECT_FLOAT_EQ(fields.number("w", 5), 5);
    EXPECT_FLOAT_EQ(fields.number("h", 5), 5) << "past the float range even without bounds";
    EXPECT_FLOAT_EQ(fields.number("x", 5, 0, 1000), 5);
    // One line each for w, h and x; a value refused for its size is reported just like one outside
    // given bounds.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "catalogue.json, record 4, piece 1: \"w\" is 1e+308"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"x\" is 1200, outside 0 to 1000"));

    EXPECT_FLOAT_EQ(fields.number("y", 5, 0, 1000), 0) << "the ends of the range are in it";
    // Tiny but still an ordinary float, so it is kept without a warning.
    EXPECT_FLOAT_EQ(fields.number("small", 5), 1e-30f);
    // 3 is the upper end and is accepted, as 0 was at the lower end above, so the count stays at
    // three.
    EXPECT_EQ(fields.integer("turn", 0, 0, 3), 3);
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(fields.integer("kind", 0, 0, 3), 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"kind\" is 7, outside 0 to 3"));
}

} // namespace
