/*
 * Checks how the figure catalogue is read from JSON when parts of it are bad. A faulty entry or
 * field costs only itself and a warning, so the records after it keep their index.
 */
#include "content/ShapeModel.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(ShapeModel, ReadsRecordsInOrderAndKeepsBadEntriesInTheirPlace) {
    testsupport::LogCapture log;
    const auto json = nlohmann::json::parse(R"({"data": [
        {"idx": 7, "name": "figure_cat", "type": 0, "canFly": false, "audio": "figure_cat"},
        "oops",
        {"idx": 9, "name": "figure_bird", "type": 0, "canFly": true, "audio": "figure_bird"}]})");
    auto model = ShapeModel::fromJson(json);
    ASSERT_TRUE(model);
    // The bad entry counts as well; without its place, the bird would move from index 2 to 1.
    ASSERT_EQ(model->count(), 3);
    EXPECT_EQ(model->data[0].name, "figure_cat");
    // The idx field is plain data and need not match the position in the list.
    EXPECT_EQ(model->data[0].idx, 7);
    EXPECT_TRUE(model->data[2].canFly);
    EXPECT_EQ(model->data[2].audio, "figure_bird");
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "entry 1 is not a record"));
    EXPECT_FALSE(model->contains(3));
    EXPECT_FALSE(model->contains(-1));
    // Without a "data" list there is no model at all, not an empty one.
    EXPECT_EQ(ShapeModel::fromJson(nlohmann::json::parse("{}")), nullptr);
}

TEST(ShapeModel, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestOfTheRecord) {
    testsupport::LogCapture log;
    const auto json = nlohmann::json::parse(
        R"({"data": [{"name": "figure_cat", "canFly": 0, "size": "big", "audio": null}]})");
    auto model = ShapeModel::fromJson(json, "catalogue.json");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->data[0].name, "figure_cat");
    // A number is not taken for a boolean, not even 0.
    EXPECT_FALSE(model->data[0].canFly);
    EXPECT_FLOAT_EQ(model->data[0].size, 1);
    EXPECT_EQ(model->data[0].audio, "");
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "catalogue.json, record 0: \"canFly\" is not a boolean"));
}

TEST(ShapeModel, HoldsAtMostFortyFigures) {
    nlohmann::json json;
    // One more than the limit, so the last record is cut off.
    for (int i = 0; i < 41; ++i) {
        json["data"].push_back({{"name", "f" + std::to_string(i)}});
    }
    EXPECT_EQ(ShapeModel::fromJson(json)->count(), 40);
}

} // namespace
