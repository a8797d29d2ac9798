#include "app/tutorial/Tutorial.h"
#include "content/ShapeModel.h"
#include "localisation/TrString.h"
#include "localisation/TrText.h"
#include "localisation/Translation.h"
#include "platform/assets/assets.h"
#include "platform/core/utf8.h"
#include "platform/graphics/text.h"
#include "platform/render/text_raster.h"
#include "platform/scene/node.h"
#include "platform/text/font_choice.h"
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

// The style the renderer sets `label` in for a language.
platform::TextStyle styleOf(const Text& label, const std::string& languageCode) {
    const float scale = glm::length(platform::Vec2{label.node().localToWorld()[1]});
    platform::TextStyle style;
    style.languageCode = label.languageCode.empty() ? languageCode : label.languageCode;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
    style.bold = label.bold;
    style.maxWidth = label.wrap ? label.node().rect().width * scale : 0;
    return style;
}

// `shown` as the renderer fits it into `label`'s box.
platform::TextBlock fitted(const Text& label, const std::string& shown,
                           const platform::TextStyle& style) {
    const float scale = glm::length(platform::Vec2{label.node().localToWorld()[1]});
    const platform::Rect box = label.node().rect();
    return platform::fitText(shown, style, box.width * scale, box.height * scale);
}

// The pixel size the renderer gives `shown` in `label`'s box, as a share of the label's own size.
float shareKept(const Text& label, const std::string& shown, const std::string& languageCode) {
    const platform::TextStyle style = styleOf(label, languageCode);
    return static_cast<float>(fitted(label, shown, style).pixelSize) /
           static_cast<float>(style.pixelSize);
}

bool isPunctuationOrSpace(char32_t c) {
    constexpr std::u32string_view kMarks = U" \u3000\u00a0、。，．！？：；「」“”‘’…!?.,:;«»()";
    return kMarks.find(c) != std::u32string_view::npos;
}

// A line that holds a single word, or in Chinese and Japanese a single character, and so looks
// left behind by the line before it.
bool isLonely(const std::string& line, platform::FontFace face) {
    const auto characters = platform::utf8::decode(line);
    if (platform::breaksBetweenCharacters(face)) {
        return std::count_if(characters.begin(), characters.end(),
                             [](char32_t c) { return !isPunctuationOrSpace(c); }) <= 1;
    }
    return line.find(' ') == std::string::npos;
}

// The lines of each authored line (paragraph) of `shown`, as the renderer draws them.
std::vector<std::vector<std::string>> linesOfParagraphs(const std::string& shown,
                                                        platform::TextStyle style, int pixelSize) {
    style.pixelSize = pixelSize;
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    while (start <= shown.size()) {
        const std::size_t feed = std::min(shown.find('\n', start), shown.size());
        out.push_back(platform::layoutText(shown.substr(start, feed - start), style).lines);
        start = feed + 1;
    }
    return out;
}

class TextFit : public testsupport::EngineTest {
protected:
    explicit TextFit(platform::Vec2 screen = {1280, 800}) {
        if (const char* assets = std::getenv("LS_ASSETS")) {
            platform::Assets::instance().setRoot(assets);
        }
        backend.headlessDevice().screen = screen;
        game_scenes::registerAll(engine.scenes());
        engine.scenes().loadScene(game_scenes::kMainScene);
        frames(1);
    }
};

// Sizes round to whole pixels and glyphs to their grid, so a line that just fits on one screen
// may not on another: the hints are measured on screens large and small, wide and nearly square.
class HintFit : public TextFit, public testing::WithParamInterface<platform::Vec2> {
protected:
    HintFit() : TextFit(GetParam()) {}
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

// A hint whose authored line wraps leaves its last word alone below the rest ("Every piece is a" /
// "shape."), which reads as a mistake: every line of every hint ends with company.
TEST_P(HintFit, NoTutorialHintLeavesAWordAloneOnALineInAnyLanguage) {
    const auto tutorials = root().getComponentsInChildren<Tutorial>(true);
    ASSERT_EQ(tutorials.size(), 1u);
    std::vector<const TrText*> hints;
    for (const Node* step : tutorials.front()->Steps) {
        for (const TrText* tr : step->getComponentsInChildren<TrText>(true)) {
            hints.push_back(tr);
        }
    }
    ASSERT_EQ(hints.size(), tutorials.front()->Steps.size()) << "one text per step";
    Translation& translation = Translation::GetInstance();
    for (int language = Translation::LNG_ES; language < Translation::LNG_SIZE; ++language) {
        translation.SetSelectedLanguage(language);
        const std::string code = Translation::languageCode(language);
        for (const TrText* hint : hints) {
            const Text& label = *hint->node().getComponent<Text>();
            const std::string shown = translation.getString(hint->stringId);
            const platform::TextStyle style = styleOf(label, code);
            const platform::TextBlock block = fitted(label, shown, style);
            for (const auto& lines : linesOfParagraphs(shown, style, block.pixelSize)) {
                EXPECT_FALSE(lines.size() > 1 && isLonely(lines.back(), block.font.face))
                    << code << " " << hint->stringId << " at " << block.pixelSize << " px ends \""
                    << lines[lines.size() - 2] << "\" / \"" << lines.back() << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HintFit,
                         testing::Values(platform::Vec2{1280, 800}, platform::Vec2{2048, 1536},
                                         platform::Vec2{800, 600}, platform::Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<platform::Vec2>& screen) {
                             return std::to_string(static_cast<int>(screen.param.x)) + "x" +
                                    std::to_string(static_cast<int>(screen.param.y));
                         });

} // namespace
