#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

class ShapePage;

// How the game moves while the puzzle is its only screen: arrows step through the figures
// (the page is shown again, which builds the chosen puzzle afresh), the background music plays
// while it is wanted, and the back key saves the progress and quits.
class PuzzleFlow : public platform::ComponentOf<PuzzleFlow> {
public:
    ShapePage* page = nullptr;
    platform::AudioClipRef music;

    // Moves to the figure `delta` places on, wrapping round the catalogue.
    void stepFigure(int delta);

    void remapReferences(const platform::CloneMap& map) override;
    const platform::OperationTable& operations() const override;

protected:
    void start() override;
    void update() override;
};

// A big arrow that steps the figures when tapped.
class FigureArrow : public platform::ComponentOf<FigureArrow>,
                    public platform::PointerClickHandler {
public:
    PuzzleFlow* flow = nullptr;
    int delta = 1;

    void onPointerClick(platform::PointerEventData& event) override;
    void remapReferences(const platform::CloneMap& map) override;
};
