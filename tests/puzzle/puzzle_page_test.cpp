/*
 * Plays figures on the puzzle page and checks what the player sees and hears: captions, the order
 * of voices, the win, saves and tutorial steps. A test opens its figures, drags or taps a piece
 * from tray to slot, steps frames, then compares the sounds started and the state of the page.
 * Placing a piece starts its narration and placing the last one leads to the win, so several
 * figures carry a spare piece that stays in the tray and keeps the win out of the result. Hiding
 * and showing the page moves between figures.
 */
#include "app/tutorial/Tutorial.h"
#include "content/SSaveLoad.h"
#include "platform/core/trace.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/vector_shape.h"
#include "puzzle_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class PageTest : public PuzzleTest {
protected:
    // The voices heard, without the effects.
    Strings voicesHeard() const {
        // Voice clips are told from effects by their language prefix alone, so "es_count_1" is
        // kept while "puzzle_click" is dropped.
        Strings out;
        for (const auto& clip : heard()) {
            if (clip.starts_with("es_") || clip.starts_with("en_")) {
                out.push_back(clip);
            }
        }
        return out;
    }
    // Captions in the order they were shown, without repeats.
    Strings watchCaptions(double seconds) {
        // Only the last entry is compared, so a caption that returns after a different one is
        // listed again. The caption is sampled once a frame and only while its panel is up.
        Strings seen;
        const double end = now() + seconds;
        while (now() < end) {
            frames(1);
            if (panelShown() && (seen.empty() || seen.back() != caption())) {
                seen.push_back(caption());
            }
        }
        return seen;
    }
    std::string tr(const char* key) { return Translation::GetInstance().getString(key); }
};

TEST_F(PageTest, SquareInAnUnvoicedLanguageTakesEightAndAHalfSecondsPlusFrameRounding) {
    // The circle is never placed, so the figure stays unfinished and no win adds to the time
    // measured.
    open({{piece(SVGElement::SQUARE, {500, 500}, {300, 300}),
           piece(SVGElement::CIRCLE, {200, 200}, {100, 100})}},
         0, Translation::LNG_FR);
    drag(at(trayPiece(0)), at(slot(0)));
    const double took = until([&] { return !panelShown(); });
    // 1.5 s name pause, four sides of 0.25 s and four count pauses of 1.5 s; each wait ends on
    // the first frame past its time.
    EXPECT_GE(took, 8.5);
    // Nine waits (one name, four sides, four counts) may each overrun by a frame of up to 0.04 s,
    // which allows 8.5 + 0.36 = 8.86 s.
    EXPECT_LE(took, 8.5 + 9 * 0.04 + 1e-6);
    EXPECT_TRUE(voicesHeard().empty());
    EXPECT_EQ(board().FillShapes[0]->fillColor(), board().SVGElements[0]->fillColor);
}

TEST_F(PageTest, TriangleIsNamedThenCountedOneTwoThreeSides) {
    open({{piece(SVGElement::TRIANGLE, {500, 500}, {300, 300}),
           piece(SVGElement::HEXAGON, {200, 200}, {150, 150})}},
         0, Translation::LNG_ES);
    drag(at(trayPiece(0)), at(slot(0)));
    // A fixed window, rather than a wait for the last clip, also catches anything said or shown
    // after the count should be over.
    const Strings captions = watchCaptions(20);
    // The last side is not "count_3" but the closing "sides_3", so a shape of n sides gives n - 1
    // plain counts and one closing count.
    EXPECT_EQ(voicesHeard(),
              (Strings{"es_triangle_description", "es_count_1", "es_count_2", "es_sides_3"}))
        << "sideFx entries 6, 7 and then 2";
    EXPECT_EQ(captions, (Strings{tr("triangle"), tr("side_1"), tr("side_2"), tr("side_3")}));

    // Without this the triangle's four voices would still head the list compared for the hexagon.
    backend.headlessAudio().clearHistory();
    drag(at(trayPiece(1)), at(slot(1)));
    watchCaptions(20);
    EXPECT_EQ(voicesHeard(),
              (Strings{"es_hexagon_description", "es_count_1", "es_count_2", "es_count_3",
                       "es_count_4", "es_count_5", "es_sides_6", "es_figure_cat"}))
        << "sideFx entries 6 to 10 and then 5; the finished figure is named after its win";
}

TEST_F(PageTest, ShapeDescriptionIsSpokenOnceARunAlsoAcrossPuzzles) {
    const std::vector<Piece> twoSquares = {piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
                                           piece(SVGElement::SQUARE, {700, 500}, {200, 200})};
    open({twoSquares, twoSquares}, 0, Translation::LNG_EN);
    drag(at(trayPiece(0)), at(slot(0)));
    until([&] { return !panelShown(); });
    // Going to another figure takes this order: hide the page, set the index, show the page.
    page->node().setActive(false);
    SPermanetVariables::ShapeIndex = 1;
    page->node().setActive(true);
    frames(1);
    drag(at(trayPiece(1)), at(slot(1)));
    until([&] { return !panelShown(); });
    const Strings voices = voicesHeard();
    // Each square gives five voices, so the two names sit at 0 and 5. The check is fatal because
    // the next line reads index 5.
    ASSERT_EQ(voices.size(), 10u) << "a name and four counts, twice";
    EXPECT_EQ((Strings{voices[0], voices[5]}), (Strings{"en_square_description", "en_square"}));
}

TEST_F(PageTest, CircleIsNeitherCaptionedBySidesNorCounted) {
    open({{piece(SVGElement::CIRCLE, {500, 500}, {300, 300}),
           piece(SVGElement::SQUARE, {150, 150}, {100, 100})}},
         0, Translation::LNG_ES);
    drag(at(trayPiece(0)), at(slot(0)));
    // Fifteen seconds leave room for counts to follow the name if the circle were treated as a
    // shape with sides.
    const Strings captions = watchCaptions(15);
    EXPECT_EQ(captions, Strings{tr("circle")});
    EXPECT_EQ(voicesHeard(), Strings{"es_circle_description"});
}

TEST_F(PageTest, DraggedLastPieceCelebratesOnce) {
    open({{piece(SVGElement::CIRCLE, {500, 500}, {300, 300})}}, 0, Translation::LNG_ES);
    std::vector<std::string> trace;
    // The sink holds a reference to the local list, so it has to be removed before the test
    // returns. No fatal check may stand between here and the reset, as it would leave early with
    // the sink still set.
    platform::Trace::setSink([&](const std::string& line) { trace.push_back(line); });
    drag(at(trayPiece(0)), at(slot(0)));
    until([&] { return log.count("Game Ended") > 0; });
    EXPECT_EQ(caption(), tr("figure_cat"));
    EXPECT_TRUE(page->Particles->node().activeSelf());
    EXPECT_EQ(page->Particles->particleCount(), 500) << "one burst";
    page->link->setOverDragIndex(-1); // as an authored event may: the board recolours again
    // Gives a second celebration time to show up in the counts below, and the figure's name time
    // to be spoken.
    seconds(3);
    platform::Trace::setSink(nullptr);
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.ends_with(" save"); }),
              2)
        << "once at the placement, once at the end";
    int wins = 0;
    for (const auto& clip : heard()) {
        wins += clip.starts_with("puzzle_win") ? 1 : 0;
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(log.count("Game Ended"), 1);
    EXPECT_EQ(countHeard("es_figure_cat"), 1);
    EXPECT_TRUE(SGamePackageSave::GetInstance().shapes[0]);
}

class NextFigureTest : public PageTest {
protected:
    // The first of two figures is won, and the page is left during its win for the second.
    void winTheFirstAndLeaveForTheSecond() {
        // Both figures are a single piece, so one placement wins the first and the second is
        // recognised by its square.
        open({{piece(SVGElement::CIRCLE, {500, 500}, {300, 300})},
              {piece(SVGElement::SQUARE, {500, 500}, {300, 300})}},
             0, Translation::LNG_ES);
        tap(at(trayPiece(0)));
        tap(at(slot(0)));
        until([&] { return log.count("Game Ended") > 0; });
        // The page is left hidden, so the caller decides what happens before the second figure is
        // shown.
        page->node().setActive(false);
        SPermanetVariables::ShapeIndex = 1;
    }
};

TEST_F(NextFigureTest, OpeningTheNextFigureDuringTheWinDoesNotNameTheNewFigure) {
    winTheFirstAndLeaveForTheSecond();
    page->node().setActive(true);
    // The tutorial tests see the win finish within 2.6 s, so 4 s would reveal a late ending of the
    // old win.
    seconds(4);
    // Both figures share this clip, so a count of zero rules out either name. Compare the tutorial
    // test that leaves without reopening, where the name is still spoken.
    EXPECT_EQ(countHeard("es_figure_cat"), 0);
    EXPECT_EQ(SPermanetVariables::ShapeIndex, 1);
    EXPECT_EQ(board().SVGElements[0]->shapeType, SVGElement::SQUARE) << "the next puzzle is up";
}

// The card's cue that opens the next puzzle is heard whole; only the last win stops.
TEST_F(NextFigureTest, OpeningTheNextFigureDuringTheWinKeepsTheCueThatOpenedIt) {
    winTheFirstAndLeaveForTheSecond();
    // The cue has to start before the page is shown, because showing it is what stops the sounds
    // of the last win. Played afterwards, it would prove nothing.
    Sounds::instance()->buttonPlayGo();
    page->node().setActive(true);
    EXPECT_EQ(playingNow(), std::vector<std::string>{"button_go"});
}

class PageTutorialTest : public PageTest {
protected:
    // A one-circle figure played to its end with the tutorial at `step` (4 unless said).
    void winWithTheTutorialAt(Translation::Language language, int step = 4) {
        platform::Node& node = root().createChild("Tutorial");
        tutorial = &node.addComponent<Tutorial>();
        // Ten nodes give each step the tests reach, 3 to 5, a node of its own.
        for (int i = 0; i < 10; ++i) {
            tutorial->Steps.push_back(&node.createChild("Step" + std::to_string(i)));
        }
        tutorial->ClickedHand = &node.createChild("Hand");
        open({{piece(SVGElement::CIRCLE, {500, 500}, {300, 300})}}, 0, language);
        // Set after open() and just before the drag, so the placement meets exactly this step.
        tutorial->CurrentStep = step;
        drag(at(trayPiece(0)), at(slot(0)));
        until([&] { return log.count("Game Ended") > 0; });
    }
    Tutorial* tutorial = nullptr;
};

// A child who cannot read drags the pieces without tapping the hint of step 3 away: the
// tutorial is then at the step that asks for just that, and goes on with the win.
TEST_F(PageTutorialTest, DraggingAPieceAtStepThreeMovesTheTutorialToTheDraggingStep) {
    winWithTheTutorialAt(Translation::LNG_FR, 3);
    // Already 4 when the win begins: the placement makes the first move, and the end of the win
    // makes the second, to 5.
    EXPECT_EQ(tutorial->CurrentStep, 4);
    EXPECT_FALSE(tutorial->ClickedHand->activeSelf()) << "the hand is not needed any more";
    seconds(2.6);
    EXPECT_EQ(tutorial->CurrentStep, 5);
}

TEST_F(PageTutorialTest, TutorialAtStepFourMovesOnWhenTheWinIsOver) {
    winWithTheTutorialAt(Translation::LNG_FR);
    EXPECT_EQ(tutorial->CurrentStep, 4);
    // The step changes only after the win has begun, somewhere within these 2.6 s.
    seconds(2.6);
    EXPECT_EQ(tutorial->CurrentStep, 5);
}

// Step 5 asks to tap back out of the puzzle: a child already gone would meet it at the start of
// the next puzzle. Step 4 ("drag the pieces") is the hint that fits there.
TEST_F(PageTutorialTest, TutorialLeftDuringTheWinWaitsAtStepFourForTheNextPuzzle) {
    winWithTheTutorialAt(Translation::LNG_ES);
    // Leaving here, after the win has begun but before it is over, is what holds the step back;
    // the spoken name does not depend on the page being shown.
    page->node().setActive(false);
    seconds(2.6);
    EXPECT_EQ(tutorial->CurrentStep, 4);
    EXPECT_EQ(countHeard("es_figure_cat"), 1) << "the figure is still named";
}

// The square is taken while the triangle's name, a count of one of its sides, or its closing
// count is being said.
class VoiceFinishesTest : public PageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VoiceFinishesTest, APieceTakenWhileAVoiceSpeaksLetsItFinishAndIsNarratedAfterIt) {
    open({{piece(SVGElement::TRIANGLE, {300, 500}, {200, 200}),
           piece(SVGElement::SQUARE, {700, 500}, {200, 200})}},
         0, Translation::LNG_EN);
    const std::string key = GetParam();
    const auto& mixer = backend.headlessAudio();
    drag(at(trayPiece(0)), at(slot(0)));
    // Waits for the moment the chosen voice is the latest clip started, so the second piece is
    // taken while it speaks.
    until([&] { return mixer.started().back().clip == "en_" + key; });
    const auto spoken = mixer.started().back();
    // The end of the voice is its start time plus the clip's length. The key is looked up without
    // the language prefix that the mixer's clip name carries.
    const double spokenEnds = spoken.time + voices->getAudioClip(key)->length;
    const Strings before = voicesHeard();
    frames(1);
    drag(at(trayPiece(1)), at(slot(1)));
    // Fatal, because if the voice had already ended, the checks below would no longer test an
    // overlap.
    ASSERT_LT(now(), spokenEnds) << "the square is in while the voice still speaks";
    EXPECT_FALSE(panelShown()) << "the triangle's narration is over";

    // The two new voices are the square's name and its first count. For "count_1", two voices were
    // heard before, so the wait ends at four.
    until([&] { return voicesHeard().size() == before.size() + 2; });
    EXPECT_TRUE(mixer.faded().empty()) << "no word is cut";
    Strings expected = before;
    expected.insert(expected.end(), {"en_square_description", "en_count_1"});
    EXPECT_EQ(voicesHeard(), expected) << "the triangle is neither traced nor counted any more";
    const auto next = std::find_if(mixer.started().begin(), mixer.started().end(),
                                   [](const auto& s) { return s.clip == "en_square_description"; });
    // The square's name must start in the one frame of 0.04 s that follows the voice's end; 1e-6
    // absorbs rounding.
    EXPECT_GE(next->time, spokenEnds - 1e-6);
    EXPECT_LT(next->time, spokenEnds + 0.04 + 1e-6) << "and not a frame later than its end";
    EXPECT_EQ(caption(), tr("side_1")) << "the square's caption came with its voice";
}

// Each value must be a clip that the triangle's narration speaks, or the wait for it runs into its
// time limit.
INSTANTIATE_TEST_SUITE_P(Narration, VoiceFinishesTest,
                         ::testing::Values("triangle_description", "count_1", "sides_3"));

TEST_F(PageTest, APieceTakenByATapOrADragSwishesAtOnceAndClicksWhereItLands) {
    open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
           piece(SVGElement::SQUARE, {700, 500}, {200, 200})}},
         0, Translation::LNG_FR);
    // The swish may be any of three clips, so their counts are summed.
    auto slides = [&] {
        return countHeard("puzzle_slide_1") + countHeard("puzzle_slide_2") +
               countHeard("puzzle_slide_3");
    };
    tap(at(trayPiece(0)));
    EXPECT_EQ(slides(), 1) << "taken by a tap";
    tap(at(slot(0)));
    EXPECT_EQ(countHeard("puzzle_click"), 1);
    // Outlasts the first square's silent narration, which takes at most 8.86 s, so the second
    // piece is taken with nothing under way.
    seconds(10);
    drag(at(trayPiece(1)), at(slot(1)));
    EXPECT_EQ(slides(), 2) << "taken by a drag";
    EXPECT_EQ(countHeard("puzzle_click"), 2);
}

TEST_F(PageTest, LeavingWhileANewPieceWaitsForAVoiceCutsItAndNarratesNothingMore) {
    open({{piece(SVGElement::TRIANGLE, {300, 500}, {200, 200}),
           piece(SVGElement::SQUARE, {700, 500}, {200, 200})}},
         0, Translation::LNG_EN);
    drag(at(trayPiece(0)), at(slot(0)));
    // Dropped while the triangle's name is still being said, so the square's narration is waiting
    // when the page is hidden.
    drag(at(trayPiece(1)), at(slot(1)));
    page->node().setActive(false);
    const auto& faded = backend.headlessAudio().faded();
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded.front().clip, "en_triangle_description") << "cut, with a fade";
    // Long enough for the waiting square to speak if leaving had not dropped its narration.
    seconds(10);
    EXPECT_EQ(voicesHeard(), Strings{"en_triangle_description"});
}

TEST_F(PageTest, LeavingThePageCutsTheNarration) {
    open({{piece(SVGElement::SQUARE, {500, 500}, {300, 300}),
           piece(SVGElement::CIRCLE, {200, 200}, {100, 100})}},
         0, Translation::LNG_ES);
    drag(at(trayPiece(0)), at(slot(0)));
    frames(3);
    page->node().setActive(false);
    // Counted after leaving, so voices begun during the three frames are allowed and only later
    // ones fail the test.
    const auto heardBefore = voicesHeard().size();
    seconds(10);
    EXPECT_EQ(voicesHeard().size(), heardBefore);
    EXPECT_FALSE(SoundManager::SSoundManager::GetInstance().effectChannel(0).isPlaying());
}

TEST_F(PageTest, ShowingThePageAgainStartsThePuzzleAfresh) {
    open({{piece(SVGElement::SQUARE, {300, 500}, {200, 200}),
           piece(SVGElement::SQUARE, {700, 500}, {200, 200})}},
         0, Translation::LNG_FR);
    tap(at(trayPiece(0)));
    tap(at(slot(0)));
    page->node().setActive(false);
    page->node().setActive(true);
    frames(1);
    // board() and trayPiece() now reach the rebuilt puzzle, where the piece placed before is back
    // in the tray.
    EXPECT_FALSE(board().SVGElements[0]->isPlaced);
    EXPECT_TRUE(trayPiece(0).activeSelf());
    EXPECT_EQ(page->canvas->childCount(), 1) << "the old board is gone";
}

TEST_F(PageTest, SetupOutsideTheCatalogueKeepsTheCurrentPuzzle) {
    open({{piece(SVGElement::SQUARE, {500, 500}, {200, 200})}}, 0, Translation::LNG_FR);
    SVG* before = &board();
    // With one figure the only valid index is 0, so 1 is the first past the end and -1 the first
    // below the start.
    page->SetupShape(1);
    page->SetupShape(-1);
    frames(1);
    // The same address means the board was not rebuilt, which a check of its contents alone could
    // not show.
    EXPECT_EQ(&board(), before);
}

} // namespace
