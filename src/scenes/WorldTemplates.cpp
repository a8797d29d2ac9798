/*
 * Walks the baked catalogue and gives each figure of the model its icons, sound, board face and
 * world template. Records and figures are paired by position alone, so record 3 belongs to
 * `model.data[3]` and the two orders must agree. The sound is looked up before the template is
 * built, because the template's audio source carries the same clip. A fault in one record costs
 * that figure a part and is mostly logged with the record's position, while the loop goes on to
 * the next figure. The sprite library is shared by the whole walk and passed down by reference.
 */
#include "scenes/WorldTemplates.h"

#include "audio/SoundsData.h"
#include "content/ShapeModel.h"
#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "puzzle/ShapePage.h"
#include "scenes/SpriteLibrary.h"
#include "spriteanim/PacketImage.h"
#include "spriteanim/SimplePackedAnimation.h"
#include "spriteanim/TexturePackerFrame.h"
#include "world/WordItem.h"

#include <nlohmann/json.hpp>
#include <optional>

using nlohmann::json;
using platform::Node;

namespace world_figures {
namespace {

// Past these a figure's numbers describe nothing the world can show.
constexpr float kMostSide = 4096;
constexpr float kMostSpeedScale = 100;
constexpr float kMostFrameRate = 100;
constexpr float kLeastStateTime = 0.01f;
constexpr float kMostStateTime = 600;
constexpr int kMostFrame = 100000;
constexpr float kBoardSide = 1000;

std::string figureWhere(int index) {
    return "catalogue.json, record " + std::to_string(index);
}

// A missing or non-object field gives a null picture without a warning, so a figure may simply
// have no icon of that kind.
platform::SpriteRef picture(const json& record, const char* field, const std::string& where,
                            SpriteLibrary& sprites) {
    const auto entry = record.find(field);
    if (entry == record.end() || !entry->is_object()) {
        return nullptr;
    }
    const platform::JsonFields fields(*entry, where + ", " + field);
    return sprites.sprite(fields.text("sheet"), fields.text("frame"));
}

// Searches the bank for an exact name, and the first match wins. A null bank ends in the same
// warning as an unknown name, and the figure then goes on without a clip.
platform::AudioClipRef ownSound(const json& record, const std::string& where,
                                const SoundsData* bank) {
    const std::string name = platform::JsonFields(record, where).text("sfx");
    if (bank) {
        for (const auto& sound : bank->sounds) {
            if (sound.name == name) {
                return sound.audio;
            }
        }
    }
    platform::Log::warning("Figure sound \"" + name + "\" is not in the effect bank");
    return nullptr;
}

// A missing list yields no animations and no warning. Entries that are not records are skipped, so
// positions close up: if entry 1 of three is bad, entry 2 lands at index 1 of the result, while
// the warning counts positions as in the JSON.
std::vector<PackedAnimation> animationsOf(const json& description, const std::string& where) {
    std::vector<PackedAnimation> animations;
    const auto list = description.find("animations");
    if (list == description.end() || !list->is_array()) {
        return animations;
    }
    for (std::size_t k = 0; k < list->size(); ++k) {
        const std::string animation = where + ", animation " + std::to_string(k);
        if (!(*list)[k].is_object()) {
            platform::Log::warning(animation + " is not a record; it is left out");
            continue;
        }
        const platform::JsonFields fields((*list)[k], animation);
        // The braces fill `PackedAnimation` in its declared order (name, start, end, loops);
        // reordering its members would swap values without a compile error. An absent `loops`
        // becomes 0, which plays without end.
        animations.push_back({fields.text("name"), fields.integer("start", 0, 0, kMostFrame),
                              fields.integer("end", 0, 0, kMostFrame), fields.integer("loops", 0)});
    }
    return animations;
}

// The figure's world size, width and height each a number from 1 to kMostSide, as the baker
// drew it for its kind; nothing, with a warning naming the field, otherwise.
std::optional<platform::Vec2> sizeOf(const json& description, const std::string& where) {
    const auto size = description.find("size");
    platform::Vec2 sides;
    // The shape is tested before any element is read, and the loop stops at the first bad side, so
    // indexing never goes past a two-element array.
    bool usable = size != description.end() && size->is_array() && size->size() == 2;
    for (int k = 0; usable && k < 2; ++k) {
        const json& side = (*size)[static_cast<std::size_t>(k)];
        // Checked before narrowing to a float; written so that a NaN fails too.
        usable = side.is_number() && side.get<double>() >= 1 && side.get<double>() <= kMostSide;
        sides[k] = usable ? side.get<float>() : 0;
    }
    if (!usable) {
        platform::Log::warning(where + ": \"size\" must be a width and a height from 1 to " +
                               std::to_string(static_cast<int>(kMostSide)));
        return std::nullopt;
    }
    return sides;
}

// The face the finished board wears over the figure's head, hidden while it is a puzzle.
void addBoardFace(Node& board, const json& record, const std::string& where,
                  SpriteLibrary& sprites) {
    const auto entry = record.find("face");
    if (entry == record.end()) {
        return;
    }
    if (!entry->is_object()) {
        platform::Log::warning(where + ": \"face\" is not a record; the figure has none");
        return;
    }
    const platform::JsonFields fields(*entry, where + ", face");
    // The sprite is looked up before the child is made, so a face without a picture leaves no
    // empty node on the board.
    auto sprite = sprites.sprite(fields.text("sheet"), fields.text("frame"));
    if (!sprite) {
        return;
    }
    Node& face = board.createChild(ShapePage::kFaceName);
    face.anchorMin = face.anchorMax = {0.5f, 0.5f};
    // The catalogue measures from a corner of the 1000-unit board, while the node is anchored at
    // the board's centre, so half a side is taken off: x 200, y 700 becomes (-300, 200), and the
    // default 500, 500 becomes (0, 0).
    face.anchoredPosition = platform::Vec2(fields.number("x", 500, 0, kBoardSide),
                                           fields.number("y", 500, 0, kBoardSide)) -
                            platform::Vec2(kBoardSide / 2);
    face.sizeDelta = {fields.number("w", 1, 1, kBoardSide), fields.number("h", 1, 1, kBoardSide)};
    auto& image = face.addComponent<platform::Image>();
    image.sprite = std::move(sprite);
    // The face is decoration and must not catch touches meant for what lies beneath it.
    image.raycastTarget = false;
    face.setActive(false);
}

void addBehaviour(Node& figure, const platform::JsonFields& fields, SimplePackedAnimation& player) {
    auto& item = figure.addComponent<WordItem>();
    // A plain pointer to a component of the same figure; it owns nothing and holds only as long as
    // that figure does.
    item.animator = &player;
    item.speedScale = fields.number("speedScale", 1.0f, 0, kMostSpeedScale);
    item.isVehicle = fields.boolean("isVehicle", false);
    item.isDeco = fields.boolean("isDeco", false);
    item.canFly = fields.boolean("canFly", false);
    // The component's own initial value is passed as the fallback, so the default is kept in one
    // place, in `WordItem`.
    item.changeStateTime =
        fields.number("changeStateTime", item.changeStateTime, kLeastStateTime, kMostStateTime);
}

} // namespace

std::shared_ptr<Node> buildTemplate(int index, const json& description,
                                    std::shared_ptr<const platform::AudioClip> sound,
                                    SpriteLibrary& sprites) {
    const std::string where = figureWhere(index) + ", WordTemplate";
    const platform::JsonFields fields(description, where);
    const std::string sheetName = fields.text("sheet");
    // Each lookup gives nothing when the one before it failed, so the single test below covers the
    // whole chain. Non-null `frames` implies a non-null `sheet`, which is why `frames` must stay
    // first in that test.
    const platform::SpriteSheet* sheet = sheetName.empty() ? nullptr : sprites.sheet(sheetName);
    const auto table = sheet ? platform::Assets::instance().dataAsset(sheetName) : std::nullopt;
    const auto frames = table ? TexturePackerFrame::fromJson(*table) : nullptr;
    // A description that is not an object skips `sizeOf` and its warning about the size; the error
    // below still reports the figure.
    const auto size = description.is_object() ? sizeOf(description, where) : std::nullopt;
    if (!frames || sheet->frames.empty() || !size) {
        platform::Log::error("Figure " + std::to_string(index) +
                             " has no usable world figure; it cannot live in the world");
        return nullptr;
    }
    auto figure = std::make_shared<Node>("Figure" + std::to_string(index));
    figure->sizeDelta = *size;
    // The figure stands on its bottom middle, which is where it is dropped and where it lands.
    figure->pivot = {0.5f, 0};

    // The picture sits on a child because `PacketImage` scales its frames to its parent, here the
    // figure with its baked size. The trimmed frames can then move and resize while the figure's
    // own rectangle stays put.
    Node& frame = figure->createChild("Frame");
    auto& image = frame.addComponent<PacketImage>();
    image.setTexturePacker(frames);
    image.sprite = sheet->frames.front().sprite;

    auto& player = figure->addComponent<SimplePackedAnimation>();
    // The start and end numbers of the animations are positions in this list, so its order has to
    // match the one the baker counted in.
    player.Sprites = sheet->sprites();
    player.animations = animationsOf(description, where);
    player.frameRate = fields.number("frameRate", player.frameRate, 1, kMostFrameRate);
    player.image = &image;

    auto& voice = figure->addComponent<platform::AudioSource>();
    voice.clip = std::move(sound);
    voice.traceName = "figure";

    addBehaviour(*figure, fields, player);
    return figure;
}

void attachPictures(ShapeModel& model) {
    SpriteLibrary sprites;
    const auto catalogue = platform::Assets::instance().dataAsset("catalogue");
    const auto bank = platform::Assets::instance().load<SoundsData>("banks/effects");
    // Without a usable catalogue the model is left exactly as it was.
    if (!catalogue || !catalogue->contains("data") || !(*catalogue)["data"].is_array()) {
        return;
    }
    const json& records = (*catalogue)["data"];
    // The shorter side sets the limit: with 40 figures and 38 records, the last two figures are
    // not touched.
    for (int i = 0; i < model.count() && i < static_cast<int>(records.size()); ++i) {
        const json& record = records[i];
        if (!record.is_object()) {
            continue;
        }
        ShapeModel::Shape& figure = model.data[i];
        const std::string where = figureWhere(i);
        figure.icon = picture(record, "icon", where, sprites);
        figure.icon_ = picture(record, "icon_", where, sprites);
        figure.sfx = ownSound(record, where, bank.get());
        if (figure.svg) {
            addBoardFace(*figure.svg, record, where, sprites);
        }
        const auto description = record.find("WordTemplate");
        // A missing description is passed on as null JSON, so it takes the same path as an
        // unusable one: an error is logged and `WordTemplate` becomes null.
        figure.WordTemplate = buildTemplate(i, description == record.end() ? json() : *description,
                                            figure.sfx, sprites);
    }
}

} // namespace world_figures
