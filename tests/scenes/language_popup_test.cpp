#include "app/menus/LanguagePopup.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/graphics/image.h"
#include "platform/graphics/text.h"
#include "platform/render/font_library.h"
#include "platform/render/text_raster.h"
#include "platform/scene/node.h"
#include "platform/text/font_choice.h"
#include "scenes/GameScenes.h"
#include "support/engine_fixture.h"
#include "widgets/IconFrameButton.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

float worldY(const platform::Node& node) {
    return node.localToWorld()[3][1];
}

// A child who switched the language by accident leaves a parent facing texts they cannot read:
// every flag carries its language's name as that language writes it, whatever the game's
// language is now.
class LanguagePopupTest : public testsupport::EngineTest {
protected:
    LanguagePopupTest() {
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
        game_scenes::registerAll(engine.scenes());
        engine.scenes().loadScene(game_scenes::kMainScene);
        frames(1);
    }
};

TEST_F(LanguagePopupTest, EveryFlagCarriesItsLanguagesOwnNameBeneathIt) {
    const auto popups = root().getComponentsInChildren<LanguagePopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    Translation& translation = Translation::GetInstance();
    for (int i = 0; i < LanguagePopup::kButtonCount; ++i) {
        const auto& entry = LanguagePopup::buttonLanguages()[static_cast<std::size_t>(i)];
        const std::string code = Translation::languageCode(entry.language);
        SCOPED_TRACE(code);
        const platform::Node& button = popups.front()->LanguageButtons[i]->node();
        const platform::Node* flag = button.find("Flag");
        const platform::Node* name = button.find("Name");
        ASSERT_TRUE(flag && flag->getComponent<platform::Image>());
        ASSERT_TRUE(name && name->getComponent<platform::Text>());
        EXPECT_LT(worldY(*name), worldY(*flag)) << "the name is beneath the flag";

        translation.SetSelectedLanguage(entry.language);
        const platform::Text& label = *name->getComponent<platform::Text>();
        EXPECT_EQ(label.text(), translation.getString("language_name"));
        EXPECT_EQ(label.languageCode, code) << "set in its own script";
        EXPECT_TRUE(platform::FontLibrary::instance().covers(
            platform::fontForText(code, label.text()), label.text()));
        // Whole, on one line, and not shrunk past reading.
        platform::TextStyle style;
        style.languageCode = code;
        style.pixelSize = label.fontSize;
        const platform::Rect box = name->rect();
        const platform::TextBlock block =
            platform::fitText(label.text(), style, box.width, box.height);
        EXPECT_EQ(block.lines.size(), 1u);
        EXPECT_GE(block.pixelSize, label.fontSize * 0.8f);
    }
}

} // namespace
