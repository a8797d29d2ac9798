#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

#include <memory>

class ShapeCollection;
class ShapeModel;
class ShapeWord;
namespace platform {
class Node;
}

// Moves between the puzzle, the collection and the world until the game has its screen
// navigator: one screen shown at a time, traced as "screen NAME"; the music is off in the world;
// a puzzle asked for from the world leads back there with the figure brought into view.
class ScreenLinks : public platform::ComponentOf<ScreenLinks> {
public:
    platform::Node* puzzle = nullptr;
    ShapeCollection* collection = nullptr;
    ShapeWord* world = nullptr;
    platform::AudioClipRef music;

    void ShowPuzzle();
    void ShowCollection();
    void ShowWorld();
    // From the world: the puzzle of the figure that was locked there.
    void ShowPuzzleFromWorld();
    void ToggleMusic();

    const platform::OperationTable& operations() const override;
    void remapReferences(const platform::CloneMap& map) override;

private:
    void show(platform::Node& screen);
    void showMusicButtons();

    bool puzzleFromWorld = false;
};

// Builds the collection and the world beside the puzzle screen, gives the puzzle screen a button
// to each, and links them all.
namespace screen_links {

ScreenLinks& build(platform::Node& root, platform::Node& puzzle, std::shared_ptr<ShapeModel> model,
                   platform::AudioClipRef music);

} // namespace screen_links
