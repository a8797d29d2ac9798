#include "scenes/GameScenes.h"

#include "app/Intro.h"
#include "app/menus/MainMenu.h"
#include "app/menus/MusicButtons.h"
#include "app/menus/WebAddresses.h"
#include "app/navigator/Main.h"
#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "collection/ShapeCollection.h"
#include "content/ShapeModel.h"
#include "localisation/TrSoundsData.h"
#include "localisation/TrText.h"
#include "parents/LearningCounter.h"
#include "parents/ParentsStore.h"
#include "parents/PlayClock.h"
#include "parents/SoundLevels.h"
#include "parents/corner/ParentsCorner.h"
#include "platform/assets/assets.h"
#include "platform/assets/json_fields.h"
#include "platform/core/log.h"
#include "platform/graphics/image.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/snap_carousel.h"

#include "puzzle/FigureTemplates.h"
#include "puzzle/ShapePage.h"
#include "scenes/Chrome.h"
#include "scenes/CollectionScreen.h"
#include "scenes/MenuScreen.h"
#include "scenes/ParentsScreens.h"
#include "scenes/Popups.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/ScreenParts.h"
#include "scenes/SoundsBuilder.h"
#include "scenes/TutorialOverlay.h"
#include "scenes/WorldScreen.h"
#include "scenes/WorldTemplates.h"
#include "world/ShapeWord.h"
#include <nlohmann/json.hpp>

#if LS_COLOURING_PAGES
#include "parents/pdf/ColouringPages.h"
#endif

namespace game_scenes {
namespace {

// `record`'s field `key`, or none when it has none.
const nlohmann::json* member(const nlohmann::json* record, const char* key) {
    if (!record || !record->is_object()) {
        return nullptr;
    }
    const auto found = record->find(key);
    return found == record->end() ? nullptr : &*found;
}

// The clip a music entry of banks/effect_players.json names, or none.
platform::AudioClipRef musicClip(const nlohmann::json* entry, const std::string& where) {
    const std::string audio =
        entry ? platform::JsonFields(*entry, "banks/effect_players.json, " + where).text("audio")
              : std::string();
    return audio.empty() ? nullptr : platform::Assets::instance().clip(audio);
}

// The menu's tune, and the collection's and the puzzle's own: a screen without one plays the
// menu's.
void loadMusic(Main& main) {
    const auto players = platform::Assets::instance().dataAsset("banks/effect_players");
    const nlohmann::json* bank = players ? &*players : nullptr;
    main.music = musicClip(member(bank, "music"), "music");
    if (!main.music) {
        platform::Log::warning("The background music is not authored");
    }
    const nlohmann::json* screens = member(bank, "screenMusic");
    for (auto [screen, tune] : {std::pair{"ShapeList", &main.ShapeListMusic},
                                std::pair{"ShapePage", &main.ShapePageMusic}}) {
        *tune = musicClip(member(screens, screen), std::string("screenMusic, ") + screen);
        if (!*tune) {
            platform::Log::info(std::string("The ") + screen + " screen has no tune of its own");
        }
    }
}

// Every screen is laid out on the 1280 x 800 reference area, kept whole on any screen; the
// backgrounds stretch over what is left.
void fitWholeReferenceArea(platform::Scene& scene) {
    scene.screenMatchMode = platform::Scene::ScreenMatchMode::Expand;
}

// The back button and the music buttons of a screen, answered by the navigator.
chrome::MusicButtonPair addChrome(platform::Node& screenRoot, Main& main) {
    chrome::backButton(screenRoot, main);
    // The component is created before the buttons because `musicButtons` takes it together with
    // the operation name; the finished buttons are then stored in it. The pair is also returned,
    // for screens whose own component keeps pointers to the same buttons.
    auto& refresh = screenRoot.addComponent<MusicButtons>();
    const auto music = chrome::musicButtons(screenRoot, main, refresh, "Refresh");
    refresh.MusicOnButton = music.on;
    refresh.MusicOffButton = music.off;
    return music;
}

platform::Node& buildCollection(platform::Node& root, Main& main, Sounds& cues,
                                std::shared_ptr<ShapeModel> model) {
    ShapeCollection& collection = collection_screen::build(root, std::move(model));
    // Turning a page of cards slides like a card pushed across a table.
    screen::wire(collection.snap->onPageChanged, cues, "puzzlePlaySlide");
    const auto music = addChrome(collection.node(), main);
    collection.MusicOnButton = music.on;
    collection.MusicOffButton = music.off;
    // The operation is given by name, so renaming it in the navigator means changing this string
    // too.
    screen::wire(collection.Selected, main, "GotoShapePageFromList");
    return collection.node();
}

// The world has no music; its own buttons switch the weather's sound.
platform::Node& buildWorld(platform::Node& root, Main& main, std::shared_ptr<ShapeModel> model) {
    ShapeWord& world = world_screen::build(root, std::move(model));
    chrome::backButton(world.node(), main);
    screen::wire(world.LockedPressed, main, "GotoShapePageFromWord");
    return world.node();
}

// The first node called `name` under `root`, depth first.
platform::Node* findBelow(const platform::Node& root, const std::string& name) {
    // A child is compared before its own subtree, and that subtree is searched before the next
    // sibling. `root` itself is not compared, and null means that nothing below it has the name.
    for (const auto& child : root.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (platform::Node* found = findBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// What the pointing hand shows in each step of the walkthrough.
tutorial_overlay::Spots tutorialSpots(const Main& main) {
    // The index is the step number. Steps 0, 3 and 8 are given no node and keep their
    // value-initialised entry.
    tutorial_overlay::Spots spots{};
    spots[1] = main.MainMenu->find("PlayButton");
    // The cards lie on carousel pages inside the collection, so the first one is searched for at
    // any depth.
    spots[2] = findBelow(*main.ShapeList, "Card0");
    spots[4] = main.ShapePage->find("PiecesArea");
    spots[5] = main.ShapePage->find("BackButton");
    spots[6] = main.ShapeList->find("BackButton");
    spots[7] = main.MainMenu->find("WorldButton");
    spots[9] = main.ShapeWord->find("Trash");
    return spots;
}

// The screen each step of the walkthrough speaks about.
std::vector<platform::Node*> tutorialScreens(const Main& main) {
    // Ten entries for steps 0 to 9, in step with the indices in `tutorialSpots`: step 4 points at
    // "PiecesArea", and entry 4 here is the puzzle page that holds it. A step added or moved in
    // one list has to be added or moved in the other.
    return {main.MainMenu,  main.MainMenu,  main.ShapeList, main.ShapePage, main.ShapePage,
            main.ShapePage, main.ShapeList, main.MainMenu,  main.ShapeWord, main.ShapeWord};
}

void buildStartScene(platform::Scene& scene) {
    fitWholeReferenceArea(scene);
    platform::Node& root = scene.root();
    screen::panel(screen::fill(root, "Background"), screen::rgb(0xcfeefc)).raycastTarget = false;
    platform::Node& title = screen::area(root, "Title", {0, 0}, {900, 200});
    screen::label(title, 96, screen::rgb(0x37474f));
    title.addComponent<TrText>().stringId = "game_title";
    auto& intro = root.createChild("Intro").addComponent<Intro>();
    // No `buildSounds` call is made for this scene, so the intro is given the voice bank directly.
    intro.voices = platform::Assets::instance().load<TrSoundsData>("banks/voices");
}

// The colouring pages of the built figures, where the build can draw them.
parents_screens::ColouringWriter colouringPages(const std::shared_ptr<ShapeModel>& model) {
#if LS_COLOURING_PAGES
    return [model] { return colouring_pages::writeBuilt(*model); };
#else
    static_cast<void>(model);
    return nullptr;
#endif
}

// The puzzle page counts what the child places and traces; the clock counts play, but not
// while a grown-up's popup or the rest screen is up.
void countPlay(platform::Node& root, ShapePage& page, const Main& main) {
    auto& counter = root.addComponent<LearningCounter>();
    screen::wire(page.ShapePlaced, counter, "CountPlaced", true);
    screen::wire(page.ShapeTraced, counter, "CountTraced", true);
    root.addComponent<PlayClock>().notPlayingWhileShown = {main.ParentalControl, main.Options,
                                                           main.YesNoPopup, main.RestTime};
}

// Null is an accepted result and is handed on to the options popup as it is.
std::shared_ptr<const WebAddresses> webAddresses() {
    auto addresses = platform::Assets::instance().load<WebAddresses>("settings");
    if (!addresses) {
        platform::Log::warning("No web addresses are set: the options open no page");
    }
    return addresses;
}

// Every screen and popup under the navigator; the tutorial is drawn over the screens, and the
// popups over it.
void buildMainScene(platform::Scene& scene) {
    fitWholeReferenceArea(scene);
    platform::Node& root = scene.root();
    auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
    if (!model) {
        platform::Log::error("The shape catalogue is missing: there is nothing to play");
        model = std::make_shared<ShapeModel>();
    }
    world_figures::attachPictures(*model);
    const GameSounds sounds = buildSounds(root, model);
    auto& main = root.addComponent<Main>();
    loadMusic(main);

    const auto flags = menu_screen::loadFlags();
    main.MainMenu = &menu_screen::build(root, main, flags).node();
    main.ShapeList = &buildCollection(root, main, sounds.cues, model);
    ShapePage& page = puzzle_screen::build(root, model);
    const auto music = addChrome(page.node(), main);
    page.MusicOnButton = music.on;
    page.MusicOffButton = music.off;
    main.ShapePage = &page.node();
    main.ShapeWord = &buildWorld(root, main, model);
    main.RestTime = &parents_screens::buildRest(root, main);

    Tutorial& tutorial = tutorial_overlay::build(root, tutorialSpots(main), sounds.cues);
    tutorial.StepScreens = tutorialScreens(main);

    main.ParentalControl = &popups::buildGate(root, main, sounds.cues);
    main.Options = &popups::buildOptions(root, main, webAddresses());
    ParentsCorner& corner =
        parents_screens::buildCorner(*main.Options, main, model, colouringPages(model));
    main.Languages = &popups::buildLanguages(root, main, sounds.cues, root, flags, sounds.voices);
    const popups::YesNo question = popups::buildYesNo(root, main);
    parents_screens::askBeforeStartOver(question, corner);
    main.YesNoPopup = &question.root;
    countPlay(root, page, main);
    parents::applySoundLevels(ParentsStore::settings());
}

} // namespace

void registerAll(platform::SceneManager& scenes) {
    scenes.registerScene(kStartScene, "Start", buildStartScene);
    scenes.registerScene(kMainScene, "Main", buildMainScene);
}

} // namespace game_scenes
