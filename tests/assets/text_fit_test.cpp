#include "content/ShapeModel.h"
#include "localisation/TrString.h"
#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/graphics/text.h"
#include "platform/render/text_raster.h"
#include "platform/scene/node.h"
#include "puzzle/ShapePage.h"
#include "scenes/GameScenes.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::Node;
using platform::Text;

// A label may shrink a long text to fit its box, but not so far that a parent reading it aloud,
// or a child looking at it, loses it.
constexpr float kSmallestShare = 0.7f;

// A label of the main scene and every translation key it can show.
struct Label {
    const Text* text;
    std::vector<std::string> keys;
};

std::vector<Label> translatedLabels(const Node& root) {
    std::vector<Label> labels;
    for (const TrText* tr : root.getComponentsInChildren<TrText>(true)) {
        if (const Text* text = tr->node().getComponent<Text>()) {
            labels.push_back({text, {tr->stringId}});
        }
    }
    for (const TrString* tr : root.getComponentsInChildren<TrString>(true)) {
        Label label{tr->TextToWrite, {}};
        for (const auto& element : tr->strings) {
            label.keys.push_back(element.stringId);
        }
        labels.push_back(label);
    }
    // The puzzle's caption also shows the name of the figure just built.
    for (const ShapePage* page : root.getComponentsInChildren<ShapePage>(true)) {
        Label label{page->text, {}};
        for (const auto& figure : page->model->data) {
            label.keys.push_back(figure.name);
        }
        labels.push_back(label);
    }
    return labels;
}

// The pixel size the renderer gives `shown` in `label`'s box, as a share of the label's own size.
float shareKept(const Text& label, const std::string& shown, const std::string& languageCode) {
    const float scale = glm::length(platform::Vec2{label.node().localToWorld()[1]});
    const platform::Rect box = label.node().rect();
    platform::TextStyle style;
    style.languageCode = label.languageCode.empty() ? languageCode : label.languageCode;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
    style.bold = label.bold;
    style.maxWidth = label.wrap ? box.width * scale : 0;
    const auto fitted = platform::fitText(shown, style, box.width * scale, box.height * scale);
    return static_cast<float>(fitted.pixelSize) / static_cast<float>(style.pixelSize);
}

class TextFit : public testsupport::EngineTest {
protected:
    TextFit() {
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
        game_scenes::registerAll(engine.scenes());
        engine.scenes().loadScene(game_scenes::kMainScene);
        frames(1);
    }
};

TEST_F(TextFit, EveryTranslatedTextKeepsMostOfItsSizeInAllTwelveLanguages) {
    const std::vector<Label> labels = translatedLabels(root());
    ASSERT_FALSE(labels.empty());
    Translation& translation = Translation::GetInstance();
    int measured = 0;
    for (int language = Translation::LNG_ES; language < Translation::LNG_SIZE; ++language) {
        translation.SetSelectedLanguage(language);
        const std::string code = Translation::languageCode(language);
        for (const Label& label : labels) {
            if (!label.text || !label.text->bestFit) {
                continue;
            }
            for (const std::string& key : label.keys) {
                const std::string shown = translation.getString(key);
                EXPECT_GE(shareKept(*label.text, shown, code), kSmallestShare)
                    << code << " " << key << " in " << label.text->node().name() << ": \"" << shown
                    << "\"";
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 12 * 60)
        << "the tutorial, menus, gate and puzzle captions are all measured";
}

} // namespace
