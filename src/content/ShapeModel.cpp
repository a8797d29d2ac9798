/*
 * Turns the parsed catalogue JSON into a `ShapeModel` whose positions match those of the JSON
 * list. Each record read appends exactly one shape, even when it is unusable. Icons, templates and
 * sound effects stay empty here, so `hasPuzzle()` is false until `svg` and `svgx` are attached.
 */
#include "content/ShapeModel.h"

#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

namespace {

// No operation reads a figure's size or speed; past this they are no scale of anything.
constexpr float kMostScale = 100;

} // namespace

std::shared_ptr<ShapeModel> ShapeModel::fromJson(const nlohmann::json& json,
                                                 const std::string& file) {
    auto list = json.is_object() ? json.find("data") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::Log::warning("Shape catalogue has no \"data\" list");
        return nullptr;
    }
    auto model = std::make_shared<ShapeModel>();
    for (const auto& record : *list) {
        // Tested before the append: 40 records load without a warning, and a 41st logs it once and
        // ends the loop.
        if (model->count() == kMaxFigures) {
            platform::Log::warning(
                "Shape catalogue holds more than 40 figures; the rest are left out");
            break;
        }
        Shape shape;
        if (record.is_object()) {
            const platform::JsonFields fields(record,
                                              file + ", record " + std::to_string(model->count()));
            // The shape is not in the list yet, so `count()` is the position it will take: a third
            // record without "idx" gets 2.
            shape.idx = fields.integer("idx", model->count());
            shape.name = fields.text("name");
            // The bounds keep the cast on a declared `ShapeType`; a value such as 7 becomes
            // `ANIMAL`.
            shape.type = static_cast<ShapeType>(fields.integer("type", ANIMAL, ANIMAL, VEHICLE));
            shape.canFly = fields.boolean("canFly", false);
            shape.size = fields.number("size", 1.0f, 0, kMostScale);
            shape.speed = fields.number("speed", 1.0f, 0, kMostScale);
            shape.audio = fields.text("audio");
        } else {
            platform::Log::warning("Shape catalogue entry " + std::to_string(model->count()) +
                                   " is not a record");
        }
        // A bad entry keeps its place, so every index after it still names its own figure.
        model->data.push_back(std::move(shape));
    }
    return model;
}
