#include "app/navigator/Main.h"
#include "content/ShapeModel.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/graphics/text.h"
#include "platform/render/font_library.h"
#include "platform/scene/node.h"
#include "platform/text/font_choice.h"
#include "puzzle/FigureTemplates.h"
#include "scenes/Popups.h"
#include "scenes/PuzzleScreen.h"
#include "scenes/SoundsBuilder.h"
#include "support/engine_fixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Every text the gate shows must be drawable by the face its label is shaped with, in every
// language: a question the parent cannot read is a gate that cannot be passed.
class GatePopupTest : public testsupport::EngineTest {
protected:
    GatePopupTest() {
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
        auto model = figures::loadCatalogue(puzzle_screen::trayRoom());
        GameSounds sounds = buildSounds(root(), model);
        Main& main = root().createChild("Main").addComponent<Main>();
        gate = &popups::buildGate(root(), main, sounds.cues);
    }

    void collectTexts(platform::Node& node, std::vector<platform::Text*>& into) {
        // An inactive node hides its whole subtree, so the walk stops here and labels of hidden
        // parts are not held against the gate.
        if (!node.activeInHierarchy()) {
            return;
        }
        if (auto* text = node.getComponent<platform::Text>()) {
            into.push_back(text);
        }
        for (const auto& child : node.children()) {
            collectTexts(*child, into);
        }
    }

    platform::Node* gate = nullptr;
};

TEST_F(GatePopupTest, EveryTextOfTheOpenGateHasEveryGlyphInEveryLanguage) {
    for (int language = Translation::LNG_ES; language <= Translation::LNG_HI; ++language) {
        Translation::GetInstance().SetSelectedLanguage(language);
        Translation::GetInstance().resetLanguage(root());
        const std::string code = Translation::languageCode(language);
        SCOPED_TRACE(code);
        // The question's forms come round at random: draw on until a product has been shown.
        bool productShown = false;
        for (int draw = 0; draw < 6 || (!productShown && draw < 200); ++draw) {
            gate->setActive(true);
            frames(2);
            std::vector<platform::Text*> texts;
            collectTexts(*gate, texts);
            ASSERT_FALSE(texts.empty());
            for (platform::Text* text : texts) {
                const std::string face = text->languageCode.empty() ? code : text->languageCode;
                std::u32string missing;
                EXPECT_TRUE(platform::FontLibrary::instance().covers(
                    platform::fontForText(face, text->text()), text->text(), &missing))
                    << text->node().name() << " \"" << text->text() << "\" lacks " << missing.size()
                    << " characters";
                productShown = productShown || text->text().find("×") != std::string::npos;
            }
            gate->setActive(false);
            frames(1);
        }
        EXPECT_TRUE(productShown) << "a product's sign was never drawn";
    }
}

} // namespace
