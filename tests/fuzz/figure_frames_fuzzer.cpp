#include "headless_stage.h"
#include "json_loader.h"
#include "platform/graphics/sprite_sheet.h"
#include "spriteanim/PacketImage.h"
#include "spriteanim/TexturePackerFrame.h"

#include <cstdlib>

namespace {

// A world figure's frame table, read as the figure reads it and each of its frames placed in a
// figure-sized box: every frame that is placed lands at a finite place with a finite size.
void placeFrames(const nlohmann::json& table) {
    static fuzz::HeadlessStage stage;
    const auto frames = TexturePackerFrame::fromJson(table);
    const auto sheet = platform::parseSpriteSheet(table, "");
    if (!frames || !sheet) {
        return;
    }
    platform::Node& figure = stage.root().createChild("Figure");
    figure.sizeDelta = {84, 124};
    platform::Node& frame = figure.createChild("Frame");
    auto& image = frame.addComponent<PacketImage>();
    image.setTexturePacker(frames);
    for (const platform::SheetFrame& entry : sheet->frames) {
        image.setSprite(entry.sprite);
        image.SetPosition(true);
        if (!fuzz::isPlaced(frame)) {
            std::abort();
        }
    }
    platform::destroy(figure);
    stage.frames(1);
}

} // namespace

LS_JSON_LOADER_FUZZER(placeFrames)
