#include "content/ShapeModel.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

#include <nlohmann/json.hpp>

std::shared_ptr<ShapeModel> ShapeModel::fromJson(const nlohmann::json& json) {
    auto list = json.is_object() ? json.find("data") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::Log::warning("Shape catalogue has no \"data\" list");
        return nullptr;
    }
    auto model = std::make_shared<ShapeModel>();
    for (const auto& record : *list) {
        if (model->count() == kMaxFigures) {
            platform::Log::warning(
                "Shape catalogue holds more than 40 figures; the rest are left out");
            break;
        }
        Shape shape;
        if (record.is_object()) {
            shape.idx = record.value("idx", model->count());
            shape.name = record.value("name", "");
            shape.type = static_cast<ShapeType>(record.value("type", 0));
            shape.canFly = record.value("canFly", false);
            shape.size = record.value("size", 1.0f);
            shape.speed = record.value("speed", 1.0f);
            shape.audio = record.value("audio", "");
        } else {
            platform::Log::warning("Shape catalogue entry " + std::to_string(model->count()) +
                                   " is not a record");
        }
        // A bad entry keeps its place, so every index after it still names its own figure.
        model->data.push_back(std::move(shape));
    }
    return model;
}
