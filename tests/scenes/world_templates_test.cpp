/*
 * Builds world figures and checks what comes out. One test loads the real catalogue and compares
 * each figure's template with its record; the others hand made-up JSON descriptions straight to
 * the template builder. Results are read in two places: the returned node, which is null when no
 * figure can be made, and the log, where refusals and damaged fields are counted by their text.
 * The made-up records use numbers 7 and 8 so their log lines can be counted apart.
 */
#include "content/ShapeModel.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SpriteLibrary.h"
#include "scenes/WorldTemplates.h"
#include "spriteanim/SimplePackedAnimation.h"
#include "support/engine_fixture.h"
#include "world/WordItem.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class WorldTemplatesTest : public testsupport::EngineTest {
protected:
    WorldTemplatesTest() {
        // The asset root belongs to a shared instance, so it is set here, before a test body loads
        // anything. Without the variable the root stays as it was.
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
    }
};

TEST_F(WorldTemplatesTest, EveryBakedFigureLivesWithItsPicturesSoundAndBehaviour) {
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    ASSERT_TRUE(model);
    world_figures::attachPictures(*model);
    // The loop below runs to the model's own count, so a short catalogue would pass unnoticed
    // without this.
    ASSERT_EQ(model->count(), ShapeModel::kMaxFigures);
    for (int i = 0; i < model->count(); ++i) {
        const ShapeModel::Shape& figure = model->data[i];
        ASSERT_TRUE(figure.icon && figure.icon_ && figure.sfx && figure.WordTemplate) << i;
        EXPECT_NE(figure.icon, figure.icon_) << i;
        const platform::Node& world = *figure.WordTemplate;
        EXPECT_EQ(world.name(), "Figure" + std::to_string(i));
        const auto* player = world.getComponent<SimplePackedAnimation>();
        ASSERT_TRUE(player) << i;
        for (const auto& animation : player->animations) {
            // `end` is itself a sprite index, not one past the last: with 8 sprites the highest
            // allowed value is 7.
            EXPECT_LT(animation.end, static_cast<int>(player->Sprites.size())) << i;
        }
        const auto* item = world.getComponent<WordItem>();
        ASSERT_TRUE(item) << i;
        EXPECT_EQ(item->canFly, figure.canFly) << i;
        EXPECT_EQ(item->isVehicle, figure.type == ShapeModel::VEHICLE) << i;
        EXPECT_EQ(item->isDeco, figure.type == ShapeModel::DECO) << i;
        EXPECT_EQ(world.getComponent<platform::AudioSource>()->clip, figure.sfx) << i;
    }
    // The same wording is counted three times in the next test, so a zero here means no catalogue
    // figure was refused.
    EXPECT_EQ(log.count("has no usable world figure"), 0);
}

TEST_F(WorldTemplatesTest, AFigureWithoutAUsableSheetGetsNoWorldFigureAndSaysSo) {
    SpriteLibrary sprites;
    // A null description, a sheet that cannot be found, and a size with one number instead of two.
    // The last names a sheet that does load, so only its size can be the cause.
    const nlohmann::json cases[] = {
        nlohmann::json(),
        {{"sheet", "sprites/world/no_such_figure"}, {"size", {100, 100}}},
        {{"sheet", "sprites/world/figure_cat"}, {"size", {100}}},
    };
    for (const auto& description : cases) {
        EXPECT_FALSE(world_figures::buildTemplate(7, description, nullptr, sprites));
    }
    EXPECT_EQ(log.count("Figure 7 has no usable world figure; it cannot live in the world"), 3);
}

// A damaged description is read field by field: a field of the wrong type or out of its range
// keeps its default with a warning, and nothing is thrown out of the reader.
TEST_F(WorldTemplatesTest, ADamagedDescriptionKeepsItsDefaultsAndNamesEachBadField) {
    SpriteLibrary sprites;
    // Sheet and size are good, so a figure is still built. Seven things are wrong: four top-level
    // fields, both ends of the first animation, and the bare 7 in the list. 1e308 fits a double
    // but is past the largest float.
    auto description = nlohmann::json::parse(R"({"sheet": "sprites/world/figure_cat",
        "size": [136, 199], "frameRate": "fast", "speedScale": 1e308, "isVehicle": 1,
        "changeStateTime": -2, "animations": [{"name": "idle", "start": -4, "end": "3"}, 7]})");
    const auto figure = world_figures::buildTemplate(7, description, nullptr, sprites);
    ASSERT_TRUE(figure);
    const auto& item = *figure->getComponent<WordItem>();
    EXPECT_FLOAT_EQ(item.speedScale, 1);
    EXPECT_FALSE(item.isVehicle);
    EXPECT_GT(item.changeStateTime, 0);
    const auto& player = *figure->getComponent<SimplePackedAnimation>();
    EXPECT_GE(player.frameRate, 1);
    // The bare 7 is dropped, while the record before it stays with its bad start replaced by 0.
    ASSERT_EQ(player.animations.size(), 1u);
    EXPECT_EQ(player.animations[0].start, 0);
    const char* named[] = {"\"frameRate\"",
                           "\"speedScale\" is 1e+308",
                           "\"isVehicle\"",
                           "\"changeStateTime\" is -2",
                           "animation 0: \"start\" is -4",
                           "animation 0: \"end\"",
                           "animation 1 is not a record"};
    for (const char* field : named) {
        EXPECT_EQ(log.count(field), 1) << field;
    }
    EXPECT_EQ(log.count("catalogue.json, record 7, WordTemplate"), 7) << "one line each";

    // Size has no default to fall back on, so a bad one costs the whole figure. Only this field is
    // replaced on each pass; the other damaged fields remain, which is why the count below looks
    // for the size message alone.
    for (const char* size : {R"([1e308, 100])", R"([0, 100])", R"(["100", 100])"}) {
        description["size"] = nlohmann::json::parse(size);
        EXPECT_FALSE(world_figures::buildTemplate(8, description, nullptr, sprites)) << size;
    }
    EXPECT_EQ(log.count("catalogue.json, record 8, WordTemplate: \"size\" must be"), 3)
        << "a world size out of range is named";
}

} // namespace
