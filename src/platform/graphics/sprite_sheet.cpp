/*
 * Turns a JSON frame table into a texture description and a list of sprites cut from it, without
 * loading any pixels. Loading reads and parses the file, then hands the value to the table parser,
 * which checks the outer structure, builds the texture from "meta" and sends the records one by
 * one through the frame helpers. The texture must exist before the first frame, because its height
 * flips the coordinates and its path names the sheet in warnings. The small readers answer a bad
 * field with an empty optional, which costs one frame, or the whole sheet when the field belongs
 * to "meta".
 */
#include "platform/graphics/sprite_sheet.h"

#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"
#include "platform/files/files.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Past this a coordinate is no texture's: tables are read as floats, and as ints for the atlas.
constexpr double kMostPixels = 1 << 24;

// The tests run in this order because operator[] on a const JSON object needs the key to be there
// already.
template <class Json> std::optional<float> number(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number()) {
        return std::nullopt;
    }
    const double value = object[key].template get<double>();
    // Compared as a double, before narrowing, so that 1e300 is refused rather than converted;
    // written as a negated "within" so that not-a-number is refused too.
    if (!(std::abs(value) <= kMostPixels)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

template <class Json> std::optional<Rect> rectOf(const Json& object) {
    auto x = number(object, "x");
    auto y = number(object, "y");
    auto w = number(object, "w");
    auto h = number(object, "h");
    if (!x || !y || !w || !h) {
        return std::nullopt;
    }
    return Rect{*x, *y, *w, *h};
}

template <class Json> std::optional<Vec2> sizeOf(const Json& object) {
    auto w = number(object, "w");
    auto h = number(object, "h");
    if (!w || !h) {
        return std::nullopt;
    }
    return Vec2{*w, *h};
}

// The atlas is at least a pixel each way.
template <class Json> std::optional<Vec2> atlasSizeOf(const Json& meta) {
    if (!meta.is_object() || !meta.contains("size")) {
        return std::nullopt;
    }
    const auto size = sizeOf(meta["size"]);
    if (!size || size->x < 1 || size->y < 1) {
        return std::nullopt;
    }
    return size;
}

// A flag of the wrong type is named in a warning and read as unset, so one bad field does not
// cost the whole frame.
template <class Json>
void readFlags(SheetFrame& out, const std::string& name, const Json& record,
               const TextureRef& texture) {
    // Both table types end up as a plain json here, so one field reader serves both. The copy may
    // reorder the keys, which does not matter when two flags are looked up by name.
    const nlohmann::json plain(record);
    const JsonFields fields(plain, texture->path + ", frame \"" + name + "\"");
    out.rotated = fields.boolean("rotated", false);
    out.trimmed = fields.boolean("trimmed", false);
}

// Only "frame" is required. The two source fields may be absent, and then describe an untrimmed
// picture, but one that is present and malformed drops the whole frame instead of falling back to
// that default.
template <class Json>
std::optional<SheetFrame> frameOf(const std::string& name, const Json& record,
                                  const TextureRef& texture) {
    if (!record.is_object() || !record.contains("frame")) {
        return std::nullopt;
    }
    auto frame = rectOf(record["frame"]);
    if (!frame) {
        return std::nullopt;
    }
    SheetFrame out;
    readFlags(out, name, record, texture);
    // An untrimmed frame fills its source picture.
    out.spriteSourceSize = Rect{0, 0, frame->width, frame->height};
    out.sourceSize = {frame->width, frame->height};
    // A picture trimmed by 3 pixels on the left and 5 at the top has x 3, y 5 in the table and is
    // kept as x 3, y -5.
    if (record.contains("spriteSourceSize")) {
        auto inSource = rectOf(record["spriteSourceSize"]);
        if (!inSource) {
            return std::nullopt;
        }
        // The table counts y down from the top; everything placed from it counts y upward.
        out.spriteSourceSize = {inSource->x, -inSource->y, inSource->width, inSource->height};
    }
    if (record.contains("sourceSize")) {
        auto source = sizeOf(record["sourceSize"]);
        if (!source) {
            return std::nullopt;
        }
        out.sourceSize = *source;
    }
    // A rotated frame lies turned a quarter in the atlas: its width and height swap there.
    const Vec2 packed =
        out.rotated ? Vec2{frame->height, frame->width} : Vec2{frame->width, frame->height};
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    // Flips the top-down table position to the sprite's bottom-left origin, using the height the
    // frame takes up in the atlas. In an atlas 256 high, a 40x20 frame at y 10 starts at 256 - 10
    // - 20 = 226; rotated, it is 40 high there and starts at 206.
    sprite->rect = {frame->x, static_cast<float>(texture->height) - frame->y - packed.y, packed.x,
                    packed.y};
    out.sprite = sprite;
    return out;
}

template <class Json>
void addFrame(SpriteSheet& sheet, const std::string& name, const Json& record) {
    auto frame = frameOf(name, record, sheet.texture);
    if (!frame) {
        Log::warning("The frame \"" + name + "\" of the sprite sheet " + sheet.texture->path +
                     " is malformed; it is left out");
        return;
    }
    // A rotated frame is kept all the same: nothing here turns its picture back, so the warning
    // tells why it looks wrong on screen.
    if (frame->rotated) {
        Log::warning("The frame \"" + name + "\" of the sprite sheet " + sheet.texture->path +
                     " is rotated in its atlas; it is drawn turned");
    }
    sheet.frames.push_back(std::move(*frame));
}

} // namespace

std::vector<SpriteRef> SpriteSheet::sprites() const {
    std::vector<SpriteRef> out;
    out.reserve(frames.size());
    for (const SheetFrame& f : frames) {
        out.push_back(f.sprite);
    }
    return out;
}

// A linear search that returns the first match when a list repeats a name. The pointer leads into
// `frames`, so it lasts only as long as that vector is neither changed nor destroyed.
const SheetFrame* SpriteSheet::find(const std::string& name) const {
    for (const SheetFrame& f : frames) {
        if (f.sprite->name == name) {
            return &f;
        }
    }
    return nullptr;
}

template <class Json>
std::optional<SpriteSheet> parseSpriteSheet(const Json& table, const std::string& folder) {
    if (!table.is_object() || !table.contains("frames") || !table.contains("meta")) {
        Log::error("A sprite sheet table needs \"frames\" and \"meta\"");
        return std::nullopt;
    }
    const Json& meta = table["meta"];
    const auto size = atlasSizeOf(meta);
    if (!meta.is_object() || !meta.contains("image") || !meta["image"].is_string() || !size) {
        Log::error("A sprite sheet table needs \"meta\" with \"image\" and a \"size\" in pixels");
        return std::nullopt;
    }
    SpriteSheet sheet;
    const std::string image = meta["image"].template get<std::string>();
    // With folder "ui" and image "icons.png" the path becomes "ui/icons.png"; without a folder the
    // image name stands alone, with no leading slash.
    sheet.texture =
        std::make_shared<Texture>(Texture{folder.empty() ? image : folder + "/" + image,
                                          static_cast<int>(size->x), static_cast<int>(size->y)});
    const Json& frames = table["frames"];
    if (frames.is_object()) {
        for (const auto& [name, record] : frames.items()) {
            addFrame(sheet, name, record);
        }
    } else if (frames.is_array()) {
        for (const Json& record : frames) {
            const bool named =
                record.is_object() && record.contains("filename") && record["filename"].is_string();
            // A record without a text "filename" is still tried, under an empty name; one that is
            // not an object is refused in frameOf.
            addFrame(sheet, named ? record["filename"].template get<std::string>() : "", record);
        }
    } else {
        Log::error("The \"frames\" of the sprite sheet " + sheet.texture->path +
                   " are neither an object nor a list");
        return std::nullopt;
    }
    return sheet;
}

// The template's body lives in this file, so these two instantiations are the ones other files can
// link against; another JSON type needs its own line here and in the header.
template std::optional<SpriteSheet> parseSpriteSheet(const nlohmann::json&, const std::string&);
template std::optional<SpriteSheet> parseSpriteSheet(const nlohmann::ordered_json&,
                                                     const std::string&);

std::optional<SpriteSheet> loadSpriteSheet(const std::string& name) {
    const std::string path = Assets::instance().pathOf(name + ".json");
    const auto text = files::readAll(path);
    if (!text) {
        Log::warning("Sprite sheet table \"" + name + "\" cannot be read: " + text.error());
        return std::nullopt;
    }
    // The last argument turns exceptions off: a syntax error comes back as a discarded value,
    // tested below.
    const auto table = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (table.is_discarded()) {
        Log::error("Sprite sheet table \"" + name + "\" is not valid JSON");
        return std::nullopt;
    }
    // The folder comes from the sheet's name, not from the resolved path, so the texture path
    // stays relative in the same way as the name: "ui/icons" gives "ui".
    return parseSpriteSheet(table, std::filesystem::path(name).parent_path().string());
}

} // namespace platform
