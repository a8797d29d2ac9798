/*
 * Switches between the three screens by toggling their nodes, so that one is active at a time, and
 * keeps the music in step with the screen shown. Button and page events reach the Show and Toggle
 * methods by name through the operation table; each Show method goes through show(). The flag
 * puzzleFromWorld carries one fact between calls: whether the current puzzle was asked for from
 * the world. build() makes the screens, fills in the pointers and wires the events.
 */
#include "scenes/ScreenLinks.h"

#include "audio/SSoundManager.h"
#include "audio_cues/Sounds.h"
#include "collection/ShapeCollection.h"
#include "content/SPermanetVariables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/trace.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"
#include "platform/scene/operations.h"
#include "scenes/CollectionScreen.h"
#include "scenes/ScreenButtons.h"
#include "scenes/SpriteLibrary.h"
#include "scenes/WorldScreen.h"
#include "widgets/IconButton.h"
#include "world/ShapeWord.h"

void ScreenLinks::show(platform::Node& screen) {
    for (platform::Node* each :
         {puzzle, collection ? &collection->node() : nullptr, world ? &world->node() : nullptr}) {
        // A screen that was not set is null and is skipped. The target is left out because it gets
        // its own off-and-on below.
        if (each && each != &screen) {
            each->setActive(false);
        }
    }
    // A screen shown again recomputes its look, so it is shown afresh.
    screen.setActive(false);
    screen.setActive(true);
    platform::Trace::write("screen " + screen.name());
    auto& sound = SoundManager::SSoundManager::GetInstance();
    if (world && &screen == &world->node()) {
        // The world stops the music even when musicOn is true; the setting itself stays as it was,
        // so leaving the world brings the music back.
        sound.stopMusic();
    } else if (SPermanetVariables::musicOn && !sound.musicChannel().isPlaying()) {
        // Reached only when nothing is playing, so going from the puzzle to the collection does
        // not restart the tune.
        sound.playMusic(music, true);
    }
}

void ScreenLinks::ShowPuzzle() {
    puzzleFromWorld = false;
    if (puzzle) {
        show(*puzzle);
    }
}

void ScreenLinks::ShowPuzzleFromWorld() {
    ShowPuzzle();
    // Set after the call, since ShowPuzzle clears the flag; the other order would lose the way
    // back.
    puzzleFromWorld = true;
}

void ScreenLinks::ShowCollection() {
    puzzleFromWorld = false;
    if (collection) {
        show(collection->node());
    }
}

void ScreenLinks::ShowWorld() {
    if (!world) {
        return;
    }
    if (Sounds::instance) {
        Sounds::instance->puzzleStop();
    }
    show(world->node());
    // Runs after show(), so the world is already active when the element is unlocked. The flag is
    // then cleared, so the next plain visit to the world does not unlock again.
    if (puzzleFromWorld) {
        world->UnlockElement();
    }
    puzzleFromWorld = false;
}

void ScreenLinks::ToggleMusic() {
    SPermanetVariables::musicOn = !SPermanetVariables::musicOn;
    auto& sound = SoundManager::SSoundManager::GetInstance();
    if (SPermanetVariables::musicOn) {
        sound.playMusic(music, true);
    } else {
        sound.stopMusic();
    }
    // ToggleMusic is the one place here that changes musicOn, so the two buttons are refreshed
    // straight after it.
    showMusicButtons();
}

void ScreenLinks::showMusicButtons() {
    if (!collection) {
        return;
    }
    if (collection->MusicOnButton) {
        collection->MusicOnButton->setActive(SPermanetVariables::musicOn);
    }
    if (collection->MusicOffButton) {
        collection->MusicOffButton->setActive(!SPermanetVariables::musicOn);
    }
}

const platform::OperationTable& ScreenLinks::operations() const {
    // Built once and shared by all instances. These strings are what wire() stores in the events,
    // so renaming one means changing its callers too.
    static const auto table = platform::OperationTable::of<ScreenLinks>(
        {{"ShowPuzzle", &ScreenLinks::ShowPuzzle},
         {"ShowPuzzleFromWorld", &ScreenLinks::ShowPuzzleFromWorld},
         {"ShowCollection", &ScreenLinks::ShowCollection},
         {"ShowWorld", &ScreenLinks::ShowWorld},
         {"ToggleMusic", &ScreenLinks::ToggleMusic}});
    return table;
}

void ScreenLinks::remapReferences(const platform::CloneMap& map) {
    map.remap(puzzle);
    map.remap(collection);
    map.remap(world);
}

namespace screen_links {
namespace {

void wire(platform::Event<>& event, ScreenLinks& links, const char* operation) {
    event.addPersistentCall({&links, operation, {}, false});
}

} // namespace

ScreenLinks& build(platform::Node& root, platform::Node& puzzle, std::shared_ptr<ShapeModel> model,
                   platform::AudioClipRef music) {
    auto& links = root.addComponent<ScreenLinks>();
    links.puzzle = &puzzle;
    links.music = std::move(music);

    // The model is copied here because the world builder below takes the last reference by move.
    const auto collection = collection_screen::build(root, model);
    links.collection = &collection.collection;
    wire(collection.collection.Selected, links, "ShowPuzzle");
    wire(collection.back.Clicked, links, "ShowPuzzle");
    wire(collection.musicOn.Clicked, links, "ToggleMusic");
    wire(collection.musicOff.Clicked, links, "ToggleMusic");

    const auto world = world_screen::build(root, std::move(model));
    links.world = &world.page;
    wire(world.page.LockedPressed, links, "ShowPuzzleFromWorld");
    wire(world.back.Clicked, links, "ShowPuzzle");

    SpriteLibrary sprites;
    const char* const ui = "sprites/ui";
    // Between the figure arrows under the board, clear of the caption above it.
    wire(screen::pictureButton(puzzle, "OpenCollection", {0.5f, 0.5f}, {-330, -345}, 110,
                               sprites.sprite(ui, "collection_button"))
             .Clicked,
         links, "ShowCollection");
    // Centres at -330 and -170 with a width of 110 leave a gap of 50 between the two buttons (-275
    // to -225).
    wire(screen::pictureButton(puzzle, "OpenWorld", {0.5f, 0.5f}, {-170, -345}, 110,
                               sprites.sprite(ui, "world_button"))
             .Clicked,
         links, "ShowWorld");
    return links;
}

} // namespace screen_links
