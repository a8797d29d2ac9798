/*
 * Builds the puzzle screen from figures that a test describes as lists of pieces, and gives access
 * to the board, tray and caption that result. open() must run first, since the helpers read
 * through the page it sets. A test then moves pieces between the positions of trayPiece(i) and
 * slot(i) and steps time with until(). Board and tray are looked up at each call, because showing
 * the page again rebuilds the puzzle.
 */
#pragma once

#include "audio/SSoundManager.h"
#include "audio_cues/Sounds.h"
#include "content/SGamePackageSave.h"
#include "content/SPermanetVariables.h"
#include "content/ShapeModel.h"
#include "localisation/TrSoundsData.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/text.h"
#include "platform/input/event_system.h"
#include "platform/scene/node.h"
#include "puzzle/FigureTemplates.h"
#include "puzzle/SVG.h"
#include "puzzle/SVGElement.h"
#include "puzzle/SVGLink.h"
#include "puzzle/SVGX.h"
#include "puzzle/ShapePage.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "support/engine_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

// The real puzzle screen, with the baked texts and sounds, on figures made for the test.
class PuzzleTest : public testsupport::InputTest {
protected:
    using Piece = PieceDefinition;

    static Piece piece(SVGElement::ShapeType shape, platform::Vec2 center, platform::Vec2 size) {
        return {shape, platform::Color{0.9f, 0.3f, 0.2f, 1}, center, size, 0};
    }

    PuzzleTest() { SGamePackageSave::GetInstance(); }

    // Builds the screen for the given figures and shows figure `shown`; `language` is the
    // selected language, and the voices follow it as start-up sets them.
    void open(const std::vector<std::vector<Piece>>& figureList, int shown,
              Translation::Language language) {
        auto model = std::make_shared<ShapeModel>();
        // Every figure gets the same name and voice clip, so a test tells figures apart by their
        // pieces or index, not by what is said.
        for (const auto& pieces : figureList) {
            ShapeModel::Shape figure;
            figure.name = "figure_cat";
            figure.audio = "figure_cat";
            figure.svg = figures::buildBoard(pieces);
            figure.svgx = figures::buildTray(pieces, puzzle_screen::trayRoom());
            model->data.push_back(figure);
        }
        Translation::GetInstance().SetSelectedLanguage(language);
        voices = buildSounds(root(), model).voices;
        // A language other than Spanish or English runs without voices, so a French test is paced
        // by fixed pauses.
        voices->useLanguage = language == Translation::LNG_ES   ? "es"
                              : language == Translation::LNG_EN ? "en"
                                                                : TrSoundsData::no_language;
        page = &puzzle_screen::build(root(), model);
        // The index has to be set before the page is shown, since showing it starts the puzzle at
        // that index.
        SPermanetVariables::ShapeIndex = shown;
        page->node().setActive(true);
        frames(1);
    }

    SVG& board() { return *page->link->tangram; }
    SVGX& tray() { return *page->link->pieces; }
    platform::Node& slot(int i) { return *board().ObjectRects.at(i); }
    platform::Node& trayPiece(int i) { return *tray().ObjectRects.at(i); }
    platform::Vec2 at(const platform::Node& n) const { return platform::Vec2(n.position()); }
    const std::string& caption() { return page->text->text(); }
    bool panelShown() { return page->TextContainer->activeSelf(); }

    // Steps frames until `done` holds, at most `limit` seconds; returns the time it took.
    template <class F> double until(F done, double limit = 30) {
        // The condition is tested before the first frame, so one that already holds returns 0.
        // Running out of time is not reported: the caller has to check the state afterwards.
        const double start = now();
        while (!done() && now() - start < limit) {
            frames(1);
        }
        return now() - start;
    }
    std::shared_ptr<TrSoundsData> voices;
    ShapePage* page = nullptr;
};
