#include "scenes/PuzzleFlow.h"

#include "audio/SSoundManager.h"
#include "audio_cues/Sounds.h"
#include "content/SPermanetVariables.h"
#include "content/SSaveLoad.h"
#include "content/ShapeModel.h"
#include "platform/backend/input_queue.h"
#include "platform/device/device.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/scene/services.h"
#include "puzzle/ShapePage.h"

void PuzzleFlow::stepFigure(int delta) {
    if (!page || !page->model || page->model->count() == 0) {
        return;
    }
    const int count = page->model->count();
    SPermanetVariables::ShapeIndex =
        ((SPermanetVariables::ShapeIndex + delta) % count + count) % count;
    if (Sounds::instance) {
        // A new puzzle: the last one's win must not go on to name the figure now shown.
        Sounds::instance->puzzleStop();
        Sounds::instance->buttonPlayGo();
    }
    page->node().setActive(false);
    page->node().setActive(true);
}

void PuzzleFlow::start() {
    if (SPermanetVariables::musicOn) {
        SoundManager::SSoundManager::GetInstance().playMusic(music, true);
    }
}

void PuzzleFlow::update() {
    if (platform::services::input().backPressed()) {
        SSaveLoad::save();
        platform::services::device().quit();
    }
}

const platform::OperationTable& PuzzleFlow::operations() const {
    static const auto table =
        platform::OperationTable::of<PuzzleFlow>({{"stepFigure", &PuzzleFlow::stepFigure}});
    return table;
}

void PuzzleFlow::remapReferences(const platform::CloneMap& map) {
    map.remap(page);
}

void FigureArrow::onPointerClick(platform::PointerEventData&) {
    if (flow) {
        flow->stepFigure(delta);
    }
}

void FigureArrow::remapReferences(const platform::CloneMap& map) {
    map.remap(flow);
}
