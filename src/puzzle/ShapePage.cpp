/*
 * Runs the puzzle page: it builds the board and tray of the chosen figure and lets the board's
 * animations and the voices take turns. The board reports a placed piece, its name or description
 * is spoken, and then each traced side is followed by a voice whose end hands control back to the
 * board, until the board drops its selection. The steps are chained by callbacks, with the sides
 * left, the circle flag and the placed type kept between them. A finished figure is celebrated,
 * recorded and saved, and named once the win sound ends.
 */
#include "puzzle/ShapePage.h"

#include "app/tutorial/Tutorial.h"
#include "audio_cues/Sounds.h"
#include "content/MusicButtonsView.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/SSaveLoad.h"
#include "content/ShapeModel.h"
#include "localisation/TrString.h"
#include "localisation/Translation.h"
#include "platform/core/log.h"
#include "platform/graphics/text.h"
#include "platform/scene/activation.h"
#include "platform/scene/clone_map.h"
#include "platform/scene/node.h"
#include "platform/ui/particle_emitter.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGElement.h"
#include "puzzle/SVGLink.h"
#include "puzzle/SVGX.h"

namespace {

// Every child goes, also one that an earlier set-up in this frame put there: destruction waits
// for the end of the frame, so "the first child" can be a board that is already on its way out.
void destroyChildren(platform::Node& container) {
    for (const auto& child : container.children()) {
        // Hidden at once, because the node stays in the tree until the end of the frame and would
        // show together with its successor.
        child->setActive(false);
        platform::destroy(*child);
    }
}

} // namespace

// The figure's index must be in SPermanetVariables before the page is enabled. Enabling builds a
// fresh board even for the same figure, so a half-built puzzle starts over.
void ShapePage::onEnable() {
    // A new puzzle ends the last one's win, which would otherwise name the figure now chosen.
    withCues([](Sounds& cues) {
        if (cues.isInvoking("EmitPuzzleWinStopped")) {
            cues.puzzleWinStop();
        }
    });
    if (Particles) {
        Particles->node().setActive(false);
        Particles->clear();
    }
    SetupShape(SPermanetVariables::ShapeIndex);
    showMusicButtons(MusicOnButton, MusicOffButton);
}

void ShapePage::onDisable() {
    // A narration still waiting for its turn would otherwise begin after the page was left. The
    // win sound is not stopped here, so puzzleStopped can still run on a hidden page and has to
    // check for that.
    cancelInvoke("NarratePiece");
    withCues([](Sounds& cues) {
        cues.shapeStop();
        cues.sideStop();
        cues.figureStop();
    });
}

// The callbacks capture this page, and a replaced board lives on until the end of the frame; left
// set, they could report on a board the link no longer holds. The link must hold a board when this
// is called.
void ShapePage::clearBoardCallbacks() {
    SVG* board = link->tangram;
    board->PiecePlaced = nullptr;
    board->SideAnimated = nullptr;
    board->AnimationCompleted = nullptr;
    board->GameEnded = nullptr;
}

// The index and both templates are checked before anything is torn down, so a figure that cannot
// be built leaves the previous board in place.
void ShapePage::SetupShape(int index) {
    platform::setShown(TextContainer, false);
    if (!model || !model->contains(index)) {
        platform::Log::warning("SetupShape: figure " + std::to_string(index) +
                               " is not in the catalogue");
        return;
    }
    const ShapeModel::Shape& figure = model->data[index];
    if (!figure.svg || !figure.svgx) {
        platform::Log::warning("SetupShape: figure " + std::to_string(index) +
                               " has no puzzle templates");
        return;
    }
    if (!Sounds::instance()) {
        platform::Log::error("The puzzle has no sound cues: it plays silently, and a narration "
                             "stops where it waits for a voice");
    }
    if (link->tangram) {
        clearBoardCallbacks();
    }
    // Cleared before the old nodes go, so that if the new templates lack a board or tray the link
    // holds null and not a destroyed component.
    link->tangram = nullptr;
    link->pieces = nullptr;
    destroyChildren(*canvas);
    destroyChildren(*pieces);
    SVG* board = platform::instantiate(*figure.svg, *canvas).getComponent<SVG>();
    SVGX* tray = platform::instantiate(*figure.svgx, *pieces).getComponent<SVGX>();
    if (!board || !tray) {
        platform::Log::error("SetupShape: the templates of figure " + std::to_string(index) +
                             " lack their board or tray");
        return;
    }
    board->gamePage = link;
    board->PiecePlaced = [this] { PiecePlaced(); };
    board->SideAnimated = [this] { SideAnimationEnded(); };
    board->AnimationCompleted = [this] { PieceCompleted(); };
    board->GameEnded = [this] { GameEnded(); };
    tray->gamePage = link;
    // The tray puts the carried copy of a piece under this node and measures the finger's position
    // in it, so the copy does not hang under the tray.
    tray->parentRect = &link->node();
    link->tangram = board;
    link->pieces = tray;
}

// Null when there is no board or its selection is gone. The selection can end while a voice is
// speaking, so each step asks again and does not keep the element.
SVGElement* ShapePage::currentElement() const {
    const SVG* board = link->tangram;
    return board && board->isSelectable(board->dragItem()) ? board->SVGElements[board->dragItem()]
                                                           : nullptr;
}

void ShapePage::PiecePlaced() {
    // The piece is in its slot now, whether or not its narration is heard before the next one.
    if (const SVGElement* element = currentElement()) {
        ShapePlaced.invoke(element->shapeType);
    }
    // A voice still naming or counting the last piece finishes its word: this piece's narration
    // follows it.
    float voiceLeft = 0;
    // With no cues to ask, the value stays 0 and the narration starts directly.
    withCues([&](Sounds& cues) { voiceLeft = cues.narrationVoiceLeft(); });
    if (voiceLeft > 0) {
        invoke("NarratePiece", voiceLeft);
    } else {
        NarratePiece();
    }
}

void ShapePage::NarratePiece() {
    platform::setShown(TextContainer, true);
    sides = 0;
    isCircle = false;
    const SVGElement* element = currentElement();
    if (!element) {
        return;
    }
    const int type = element->shapeType;
    isCircle = element->shapeType == SVGElement::CIRCLE;
    // A circle is traced in one go and not counted.
    sides = isCircle ? 0 : SVGElement::sidesOf(element->shapeType);
    ShapeTexts->UseIndex(type);
    // Kept for SideVoiceEnded, which reports the traced shape after the board has dropped its
    // selection, when currentElement no longer finds it.
    placedType_ = type;
    withCues([&](Sounds& cues) {
        cues.shapeStopped = [this] { PieceVoiceEnded(); };
        // Types count from 1 and the entries from 0, so type 3 uses entry 2. The long description
        // is given the first time a type is placed; a new figure does not reset this.
        if (shapeDescrived[type - 1]) {
            cues.shapePlay(type);
        } else {
            cues.shapeDescriptionPlay(type);
            shapeDescrived[type - 1] = true;
        }
    });
}

void ShapePage::PieceVoiceEnded() {
    withCues([](Sounds& cues) { cues.shapeStopped = nullptr; });
    // The board goes first, and the text below then shows the side it has current after that call.
    link->tangram->PieceVoiceEnded();
    if (!isCircle) {
        if (SVGElement* element = currentElement()) {
            SideTexts->UseIndex(static_cast<int>(element->currentSide));
        }
    }
}

void ShapePage::SideAnimationEnded() {
    SVGElement* element = currentElement();
    if (!element) {
        return;
    }
    const int n = static_cast<int>(element->currentSide);
    // For a triangle this goes 3 to 2, 1 and 0: the first two sides get numberPlay and the last
    // gets sidePlay. A circle starts at 0, drops to -1 and moves on with no voice.
    sides -= 1;
    if (sides < 1 && isCircle) {
        SideVoiceEnded();
        return;
    }
    withCues([&](Sounds& cues) {
        cues.sideStopped = [this] { SideVoiceEnded(); };
        if (sides >= 1) {
            cues.numberPlay(n);
        } else {
            cues.sidePlay(n);
        }
    });
}

void ShapePage::SideVoiceEnded() {
    withCues([](Sounds& cues) { cues.sideStopped = nullptr; });
    link->tangram->SideVoiceEnded();
    // A negative item after the board's turn means the outline is done; otherwise the count text
    // moves on to the next side.
    if (link->tangram->dragItem() < 0) {
        ShapeTraced.invoke(placedType_);
        return;
    }
    if (isCircle) {
        return;
    }
    if (SVGElement* element = currentElement()) {
        const int c = static_cast<int>(element->currentSide);
        if (c <= 5) {
            SideTexts->UseIndex(c);
        }
    }
}

void ShapePage::PieceCompleted() {
    // A new piece taken ends this one's narration, not the word being said.
    cancelInvoke("NarratePiece");
    withCues([](Sounds& cues) {
        cues.narrationEnd();
        cues.figureStop();
    });
    platform::setShown(TextContainer, false);
}

void ShapePage::GameEnded() {
    platform::setShown(TextContainer, true);
    // The finished figure smiles; while it is being built it is a puzzle of shapes alone.
    if (link && link->tangram) {
        platform::setShown(link->tangram->node().find(kFaceName), true);
    }
    const int figure = SPermanetVariables::ShapeIndex;
    if (model && model->contains(figure) && text) {
        Translation::GetInstance().getString(*text, model->data[figure].name);
    }
    if (Particles) {
        Particles->node().setActive(true);
        Particles->emit(kCelebrationParticles);
    }
    withCues([this](Sounds& cues) {
        cues.puzzleStopped = [this] { puzzleStopped(); };
        cues.puzzlePlayWin();
    });
    auto& record = SGamePackageSave::GetInstance();
    // The record has its own length, so an index beyond it is skipped; the mark is set before
    // saving so that the save includes it.
    if (figure >= 0 && figure < static_cast<int>(record.shapes.size())) {
        record.shapes[figure] = true;
    }
    SSaveLoad::save();
}

void ShapePage::puzzleStopped() {
    withCues([](Sounds& cues) {
        cues.puzzleStopped = nullptr;
        cues.figurePlay(SPermanetVariables::ShapeIndex);
    });
    // The next step asks to tap back out of this puzzle: a child who already left it keeps the
    // step that fits the next puzzle.
    if (Tutorial::isAt(4) && node().activeInHierarchy()) {
        Tutorial::instance()->NextStep();
    }
}

const platform::OperationTable& ShapePage::operations() const {
    // PiecePlaced invokes NarratePiece by this name when it must wait, so the strings there, in
    // the cancelInvoke calls and here have to match.
    static const auto table = platform::OperationTable::of<ShapePage>(
        {{"SetupShape", &ShapePage::SetupShape}, {"NarratePiece", &ShapePage::NarratePiece}});
    return table;
}

// A reference field added to the page belongs here too, or a copied page would go on using the
// original's nodes.
void ShapePage::remapReferences(const platform::CloneMap& map) {
    map.remap(link);
    map.remap(canvas);
    map.remap(pieces);
    map.remap(TextContainer);
    map.remap(text);
    map.remap(ShapeTexts);
    map.remap(SideTexts);
    map.remap(Particles);
    map.remap(MusicOnButton);
    map.remap(MusicOffButton);
    ShapePlaced.remapReferences(map);
    ShapeTraced.remapReferences(map);
}
