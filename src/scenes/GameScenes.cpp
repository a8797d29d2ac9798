#include "scenes/GameScenes.h"

#include "app/Intro.h"
#include "audio/cues/Sounds.h"
#include "content/ShapeModel.h"
#include "localisation/TrSoundsData.h"
#include "localisation/TrText.h"
#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"

#include "puzzle/ShapePage.h"
#include "scenes/FigureTemplates.h"
#include "scenes/PuzzleFlow.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/ScreenParts.h"
#include "scenes/SoundsBuilder.h"
#include <nlohmann/json.hpp>

namespace game_scenes {
namespace {

platform::AudioClipRef backgroundMusic() {
    const auto players = platform::Assets::instance().dataAsset("banks/effect_players");
    const std::string audio =
        players && players->is_object() && players->contains("music")
            ? platform::JsonFields((*players)["music"], "banks/effect_players.json, music")
                  .text("audio")
            : std::string();
    if (audio.empty()) {
        platform::Log::warning("The background music is not authored");
        return nullptr;
    }
    return platform::Assets::instance().clip(audio);
}

// Every screen is laid out on the 1280 x 800 reference area, kept whole on any screen; the
// backgrounds stretch over what is left.
void fitWholeReferenceArea(platform::Scene& scene) {
    scene.screenMatchMode = platform::Scene::ScreenMatchMode::Expand;
}

void buildStartScene(platform::Scene& scene) {
    fitWholeReferenceArea(scene);
    platform::Node& root = scene.root();
    screen::panel(screen::fill(root, "Background"), screen::rgb(0xcfeefc)).raycastTarget = false;
    platform::Node& title = screen::area(root, "Title", {0, 0}, {900, 200});
    screen::label(title, 96, screen::rgb(0x37474f));
    title.addComponent<TrText>().stringId = "game_title";
    auto& intro = root.createChild("Intro").addComponent<Intro>();
    intro.voices = platform::Assets::instance().load<TrSoundsData>("banks/voices");
}

void buildMainScene(platform::Scene& scene) {
    fitWholeReferenceArea(scene);
    platform::Node& root = scene.root();
    auto model = figures::loadCatalogue(puzzle_screen::traySize());
    if (!model) {
        platform::Log::error("The shape catalogue is missing: there is nothing to play");
        model = std::make_shared<ShapeModel>();
    }
    buildSounds(root, model);
    ShapePage& page = puzzle_screen::build(root, model);
    auto& flow = root.addComponent<PuzzleFlow>();
    flow.page = &page;
    flow.music = backgroundMusic();
    puzzle_screen::addFigureArrows(page.node(), flow);
    page.node().setActive(true);
}

} // namespace

void registerAll(platform::SceneManager& scenes) {
    scenes.registerScene(kStartScene, "Start", buildStartScene);
    scenes.registerScene(kMainScene, "Main", buildMainScene);
}

} // namespace game_scenes
