/*
 * Reads a record with good and bad fields through the typed accessors. Good values must come back
 * silently, bad ones must give the caller's default and a warning, and absent ones the default
 * alone.
 */
#include "platform/assets/json_fields.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

TEST(JsonFields, AFieldOfTheWrongTypeKeepsItsDefaultWithOneWarning) {
    // Must exist before the first read, since the test counts every line logged.
    testsupport::LogCapture log;
    const auto record = nlohmann::json::parse(R"({"flag": true, "count": 3, "size": 1.5,
        "name": "cat", "ids": [1, 2], "keys": ["a"], "badFlag": 0, "badCount": 2.5,
        "hugeCount": 4294967296, "badSize": null, "badName": 7, "badIds": [1, "2"],
        "badKeys": "a"})");
    // The second argument says where the record came from and opens each warning.
    const JsonFields fields(record, "figures.json, record 2");
    EXPECT_TRUE(fields.boolean("flag", false));
    EXPECT_EQ(fields.integer("count", 0), 3);
    EXPECT_FLOAT_EQ(fields.number("size", 0), 1.5f);
    EXPECT_FLOAT_EQ(fields.number("count", 0), 3) << "a whole number is a number too";
    EXPECT_EQ(fields.text("name"), "cat");
    EXPECT_EQ(fields.integers("ids"), (std::vector<int>{1, 2}));
    EXPECT_EQ(fields.texts("keys"), std::vector<std::string>{"a"});
    EXPECT_EQ(log.lines().size(), 0u);

    EXPECT_TRUE(fields.boolean("badFlag", true));
    EXPECT_EQ(fields.integer("badCount", -1), -1);
    // This is 2 to the power of 32, one past what 32 unsigned bits hold; cut down to 32 bits it
    // would pass as 0.
    EXPECT_EQ(fields.integer("hugeCount", -1), -1);
    EXPECT_FLOAT_EQ(fields.number("badSize", 2), 2);
    EXPECT_EQ(fields.text("badName", "dog"), "dog");
    // One bad element drops the whole list, including the valid 1.
    EXPECT_TRUE(fields.integers("badIds").empty());
    EXPECT_TRUE(fields.texts("badKeys").empty());
    EXPECT_EQ(log.lines().size(), 7u) << "one warning per bad field";
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "figures.json, record 2: \"badFlag\" is not a boolean"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"badSize\" is not a number"));

    EXPECT_EQ(fields.integer("absent", 9), 9);
    // A record that is not an object acts as if every field were missing.
    EXPECT_EQ(JsonFields(nlohmann::json::array(), "x").text("name", "none"), "none");
    EXPECT_EQ(log.lines().size(), 7u) << "a missing field is no fault";
}

} // namespace
