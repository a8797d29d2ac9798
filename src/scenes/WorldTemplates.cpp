/*
 * Turns the catalogue's JSON records into what a figure needs at run time: two icons, a sound and
 * a world node. `attachPictures` walks the records and the model side by side and hands each
 * description to `buildTemplate`, which assembles a node with a child image, a frame player, an
 * audio source and the behaviour that steers them. One `SpriteLibrary` serves the whole walk.
 * Unusable entries become null pointers in the model instead of stopping the walk.
 */
#include "scenes/WorldTemplates.h"

#include "audio/SoundsData.h"
#include "content/ShapeModel.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "scenes/SpriteLibrary.h"
#include "spriteanim/PacketImage.h"
#include "spriteanim/SimplePackedAnimation.h"
#include "spriteanim/TexturePackerFrame.h"
#include "world/WordItem.h"

#include <nlohmann/json.hpp>

using nlohmann::json;
using platform::Node;

namespace world_figures {
namespace {

// Gives a null sprite when the field is absent or is not an object, so a record may leave out
// either icon.
platform::SpriteRef picture(const json& record, const char* field, SpriteLibrary& sprites) {
    const auto entry = record.find(field);
    if (entry == record.end() || !entry->is_object()) {
        return nullptr;
    }
    return sprites.sprite(entry->value("sheet", ""), entry->value("frame", ""));
}

// Takes the first sound in the bank whose name equals the record's. Without a bank the search is
// skipped, and the figure gets the same warning and null clip as for an unknown name.
platform::AudioClipRef ownSound(const json& record, const SoundsData* bank) {
    const std::string name = record.value("sfx", "");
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

// Entries that are not objects are dropped, so positions in the result can differ from those in
// the JSON. Missing numbers become 0, and 0 in `loops` means playing without end.
std::vector<PackedAnimation> animationsOf(const json& description) {
    std::vector<PackedAnimation> animations;
    for (const auto& entry : description.value("animations", json::array())) {
        if (entry.is_object()) {
            animations.push_back({entry.value("name", ""), entry.value("start", 0),
                                  entry.value("end", 0), entry.value("loops", 0)});
        }
    }
    return animations;
}

// `description` must be an object here, because `value` throws on other JSON types;
// `buildTemplate` has returned before this for those. A missing `changeStateTime` keeps the
// default that `WordItem` sets itself.
void addBehaviour(Node& figure, const json& description, SimplePackedAnimation& player) {
    auto& item = figure.addComponent<WordItem>();
    item.animator = &player;
    item.speedScale = description.value("speedScale", 1.0f);
    item.isVehicle = description.value("isVehicle", false);
    item.isDeco = description.value("isDeco", false);
    item.canFly = description.value("canFly", false);
    item.changeStateTime = description.value("changeStateTime", item.changeStateTime);
}

} // namespace

std::shared_ptr<Node> buildTemplate(int index, const json& description,
                                    std::shared_ptr<const platform::AudioClip> sound,
                                    SpriteLibrary& sprites) {
    const std::string sheetName = description.is_object() ? description.value("sheet", "") : "";
    const platform::SpriteSheet* sheet = sheetName.empty() ? nullptr : sprites.sheet(sheetName);
    // The same name fetches both the sprites and the raw frame table, since the player needs the
    // pictures and the image needs their trim data.
    const auto table = sheet ? platform::Assets::instance().dataAsset(sheetName) : std::nullopt;
    const auto frames = table ? TexturePackerFrame::fromJson(*table) : nullptr;
    const auto size = description.is_object() ? description.value("size", std::vector<float>{})
                                              : std::vector<float>{};
    // `frames` is tested first because it is set only when `sheet` was found, which makes the
    // dereference after it valid. A description that is not an object also ends here.
    if (!frames || sheet->frames.empty() || size.size() != 2) {
        platform::Log::error("Figure " + std::to_string(index) +
                             " has no usable world figure; it cannot live in the world");
        return nullptr;
    }
    auto figure = std::make_shared<Node>("Figure" + std::to_string(index));
    figure->sizeDelta = {size[0], size[1]};
    // The figure stands on its bottom middle, which is where it is dropped and where it lands.
    figure->pivot = {0.5f, 0};

    // The image sits on a child because it moves and resizes its own node for every frame; the
    // figure's rectangle stays fixed as the container it is measured against.
    Node& frame = figure->createChild("Frame");
    auto& image = frame.addComponent<PacketImage>();
    image.setTexturePacker(frames);
    image.sprite = sheet->frames.front().sprite;

    auto& player = figure->addComponent<SimplePackedAnimation>();
    player.Sprites = sheet->sprites();
    player.animations = animationsOf(description);
    player.frameRate = description.value("frameRate", player.frameRate);
    player.image = &image;

    auto& voice = figure->addComponent<platform::AudioSource>();
    voice.clip = std::move(sound);
    voice.traceName = "figure";

    addBehaviour(*figure, description, player);
    return figure;
}

void attachPictures(ShapeModel& model) {
    SpriteLibrary sprites;
    const auto catalogue = platform::Assets::instance().dataAsset("catalogue");
    const auto bank = platform::Assets::instance().load<SoundsData>("banks/effects");
    if (!catalogue || !catalogue->contains("data") || !(*catalogue)["data"].is_array()) {
        return;
    }
    const json& records = (*catalogue)["data"];
    // Records and shapes pair up by position, and the shorter list ends the loop: with 10 shapes
    // and 8 records, shapes 8 and 9 are left untouched.
    for (int i = 0; i < model.count() && i < static_cast<int>(records.size()); ++i) {
        const json& record = records[i];
        if (!record.is_object()) {
            continue;
        }
        ShapeModel::Shape& figure = model.data[i];
        figure.icon = picture(record, "icon", sprites);
        figure.icon_ = picture(record, "icon_", sprites);
        figure.sfx = ownSound(record, bank.get());
        // Uses the clip stored just above, so `sfx` must be set first. A record without a
        // description passes a null JSON value, which leaves the template null and logs an error.
        figure.WordTemplate =
            buildTemplate(i, record.value("WordTemplate", json()), figure.sfx, sprites);
    }
}

} // namespace world_figures
