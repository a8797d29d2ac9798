/*
 * Drives the puzzle page when it stands alone: taps on an arrow, or the named operation, step to
 * another figure, starting plays the music if it is wanted, and each update looks for the back
 * key. The current figure is kept in `SPermanetVariables::ShapeIndex`, which has to be set before
 * the page is shown again.
 */
#include "scenes/PuzzleFlow.h"

#include "audio/SSoundManager.h"
#include "audio/cues/Sounds.h"
#include "content/SPermanetVariables.h"
#include "content/SSaveLoad.h"
#include "content/ShapeModel.h"
#include "platform/backend/backend.h"
#include "platform/backend/input_queue.h"
#include "platform/device/device.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "puzzle/ShapePage.h"

void PuzzleFlow::stepFigure(int delta) {
    if (!page || !page->model || page->model->count() == 0) {
        return;
    }
    const int count = page->model->count();
    // The remainder of a negative number is negative in C++, so `count` is added and the remainder
    // taken again. With 10 figures, stepping by -1 from figure 0 gives -1, then 9, the last one.
    SPermanetVariables::ShapeIndex =
        ((SPermanetVariables::ShapeIndex + delta) % count + count) % count;
    if (Sounds::instance) {
        // A new puzzle: the last one's win must not go on to name the figure now shown.
        Sounds::instance->puzzleStop();
        Sounds::instance->buttonPlayGo();
    }
    // Switching the page off and on is what makes it build the new puzzle, so it has to follow the
    // change of index.
    page->node().setActive(false);
    page->node().setActive(true);
}

void PuzzleFlow::start() {
    if (SPermanetVariables::musicOn) {
        SoundManager::SSoundManager::GetInstance().playMusic(music, true);
    }
}

void PuzzleFlow::update() {
    auto& backend = platform::Engine::current().backend();
    if (backend.input().backPressed()) {
        // The progress is saved first, as nothing can be relied on to run after the request to
        // quit.
        SSaveLoad::save();
        backend.device().quit();
    }
}

// Returns whether the operation was handled. "stepFigure" without an integer argument is refused
// just like an unknown name.
bool PuzzleFlow::runOperation(std::string_view operation, const platform::OperationArgument& arg) {
    if (operation == "stepFigure" && std::holds_alternative<int>(arg)) {
        stepFigure(std::get<int>(arg));
        return true;
    }
    return false;
}

void PuzzleFlow::remapReferences(const platform::CloneMap& map) {
    map.remap(page);
}

void FigureArrow::onPointerClick(platform::PointerEventData&) {
    // An arrow that is not connected to a flow ignores the tap.
    if (flow) {
        flow->stepFigure(delta);
    }
}

void FigureArrow::remapReferences(const platform::CloneMap& map) {
    map.remap(flow);
}
