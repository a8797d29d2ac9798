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
#include "puzzle/SVG.h"
#include "puzzle/SVGElement.h"
#include "puzzle/SVGLink.h"
#include "puzzle/SVGX.h"
#include "puzzle/ShapePage.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "support/engine_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

// The real puzzle screen, with the baked texts and sounds, on figures made for the test.
class PuzzleTest : public testsupport::EngineTest {
protected:
    using Piece = PieceDefinition;

    static Piece piece(SVGElement::ShapeType shape, platform::Vec2 center, platform::Vec2 size) {
        return {shape, platform::Color{0.9f, 0.3f, 0.2f, 1}, center, size, 0};
    }

    PuzzleTest() {
        SGamePackageSave::DestroyInstance();
        Translation::DestroyInstance();
        SPermanetVariables::Reset();
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
        SGamePackageSave::GetInstance();
    }
    ~PuzzleTest() override {
        SGamePackageSave::DestroyInstance();
        Translation::DestroyInstance();
    }

    // Builds the screen for the given figures and shows figure `shown`; `language` is the
    // selected language, and the voices follow it as start-up sets them.
    void open(const std::vector<std::vector<Piece>>& figureList, int shown,
              Translation::Language language) {
        auto model = std::make_shared<ShapeModel>();
        for (const auto& pieces : figureList) {
            ShapeModel::Shape figure;
            figure.name = "figure_cat";
            figure.audio = "figure_cat";
            figure.svg = figures::buildBoard(pieces);
            figure.svgx = figures::buildTray(pieces, puzzle_screen::traySize());
            model->data.push_back(figure);
        }
        Translation::GetInstance().SetSelectedLanguage(language);
        voices = buildSounds(root(), model);
        voices->useLanguage = language == Translation::LNG_ES   ? "es"
                              : language == Translation::LNG_EN ? "en"
                                                                : TrSoundsData::no_language;
        page = &puzzle_screen::build(root(), model);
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

    void press(platform::Vec2 p) { input(platform::PointerAction::Down, p); }
    void release(platform::Vec2 p) { input(platform::PointerAction::Up, p); }
    void tap(platform::Vec2 p) {
        press(p);
        release(p);
    }
    // A quick drag: its first step already leaves a small piece behind.
    void drag(platform::Vec2 from, platform::Vec2 to) {
        press(from);
        for (int step = 1; step <= 10; ++step) {
            input(platform::PointerAction::Move, from + (to - from) * (step / 10.0f));
        }
        release(to);
    }
    // Steps frames until `done` holds, at most `limit` seconds; returns the time it took.
    template <class F> double until(F done, double limit = 30) {
        const double start = now();
        while (!done() && now() - start < limit) {
            frames(1);
        }
        return now() - start;
    }
    std::vector<std::string> heard() const {
        std::vector<std::string> names;
        for (const auto& s : backend.headlessAudio().started()) {
            names.push_back(s.clip);
        }
        return names;
    }
    int countHeard(const std::string& clip) const {
        int n = 0;
        for (const auto& s : heard()) {
            n += s == clip ? 1 : 0;
        }
        return n;
    }

    platform::EventSystem events{engine};
    std::shared_ptr<TrSoundsData> voices;
    ShapePage* page = nullptr;

private:
    void input(platform::PointerAction action, platform::Vec2 p) {
        backend.input().push({action, p});
        frames(1);
    }
};
