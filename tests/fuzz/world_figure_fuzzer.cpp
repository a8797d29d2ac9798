#include "headless_stage.h"
#include "json_loader.h"
#include "platform/assets/assets.h"
#include "scenes/SpriteLibrary.h"
#include "scenes/WorldTemplates.h"

#include <cstdlib>

namespace {

// A world of the game's proportions over the real sprite sheets, each read once: a description
// names a baked sheet, and what it says of it is under test.
struct World {
    World() {
        platform::Assets::instance().setRoot(LS_ASSETS_DIR);
        world.sizeDelta = {1280, 600};
    }
    fuzz::HeadlessStage stage;
    platform::Node& world = stage.root().createChild("WordContainer");
    SpriteLibrary sprites;
};

// A figure's world description (the "WordTemplate" of a catalogue record), built as the game
// builds it and let loose in a world for four seconds: it falls, walks, flies and animates, and
// it stays at a finite place with a finite size throughout.
void liveInTheWorld(const nlohmann::json& description) {
    static World world;
    const auto figure = world_figures::buildTemplate(7, description, nullptr, world.sprites);
    if (!figure) {
        return;
    }
    platform::Node& copy = platform::instantiate(*figure, world.world);
    copy.setLocalPosition({640, -150, 0});
    for (int frame = 0; frame < 100; ++frame) {
        world.stage.frames(1);
        for (const platform::Node* node : {&copy, &copy.child(0)}) {
            if (!fuzz::isPlaced(*node)) {
                std::abort();
            }
        }
    }
    platform::destroy(copy);
    world.stage.frames(1);
}

} // namespace

LS_JSON_LOADER_FUZZER(liveInTheWorld)
