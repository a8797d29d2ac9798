#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/graphics/sprite.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {
class Node;
}

// The catalogue of figures. A figure is known everywhere by its position in `data`, which is also
// its entry in the saved `shapes` array.
class ShapeModel {
public:
    static constexpr int kMaxFigures = 40;

    enum ShapeType : std::int32_t { ANIMAL = 0, DECO = 1, PROTA = 2, VEHICLE = 3 };

    struct Shape {
        std::int32_t idx = 0;
        // Translation key of the figure's name.
        std::string name;
        platform::SpriteRef icon;
        platform::SpriteRef icon_;
        // Templates: the puzzle board, the puzzle pieces and the figure in the world. The
        // catalogue owns them; screens copy them.
        std::shared_ptr<platform::Node> svg;
        std::shared_ptr<platform::Node> svgx;
        ShapeType type = ANIMAL;
        bool canFly = false;
        float size = 1;
        float speed = 1;
        // Voice key of the figure's name.
        std::string audio;
        platform::AudioClipRef sfx;
        std::shared_ptr<platform::Node> WordTemplate;

        // A figure whose puzzle could not be built has no card and no palette item; it keeps
        // its index, which is its place in the save file.
        bool hasPuzzle() const { return svg && svgx; }
    };

    std::vector<Shape> data;

    int count() const { return static_cast<int>(data.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }

    // Reads the records of {"data": [...]}; templates and pictures are attached by whoever
    // builds them. Nothing when the JSON has no such list; figures past 40 are dropped (logged).
    // A field of the wrong type or out of its range keeps its default, with a warning naming
    // `file`.
    static std::shared_ptr<ShapeModel> fromJson(const nlohmann::json& json,
                                                const std::string& file = "catalogue.json");
};
