#include "platform/assets/assets.h"
#include "platform/render/font_library.h"
#include "platform/render/text_raster.h"
#include "platform/text/text_layout.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

// The first string of every language in the game, written by hand for when the translation table
// is not there, and every string of the table when it is.
struct LanguageSample {
    const char* code;
    const char* text;
};
// Each text must also be too long for one line of 300 px at size 32, because
// EveryScriptLaysOutAndDraws expects it to wrap.
const LanguageSample kSamples[] = {
    {"es", "¡Muy bien! Triángulo, pentágono y hexágono"},
    {"en", "Well done! Triangle, square and circle"},
    {"pt", "Muito bem! Triângulo, coração e balão"},
    {"zh", "三角形、正方形和圆形。太棒了！"},
    {"ja", "さんかく、しかく、まる。よくできました！"},
    {"ko", "삼각형, 사각형, 원. 잘했어요!"},
    {"fr", "Très bien ! Triangle, carré et cœur"},
    {"it", "Molto bene! Triangolo, quadrato e cerchio"},
    {"de", "Sehr gut! Dreieck, Quadrat und Kreis, Größe"},
    {"ru", "Отлично! Треугольник, квадрат и круг"},
    {"tk", "Çok iyi! Üçgen, kare ve daire, şekil"},
    {"hi", "बहुत अच्छे! त्रिभुज, वर्ग और वृत्त, क्षेत्र"},
};

// Lists the characters by code point, since a font that lacks them may not show them either. Each
// entry has at least four hex digits, so "A" becomes " U+0041". Even eight digits need only 12
// bytes with the prefix and the final zero, so the buffer of 16 is enough.
std::string describeMissing(const std::u32string& missing) {
    std::string out;
    for (char32_t c : missing) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

TEST(Fonts, EveryLanguageHasItsFaceAndScript) {
    struct Case {
        const char* code;
        FontFace face;
        const char* script;
    };
    for (const Case c :
         {Case{"en", FontFace::Latin, "Latn"}, Case{"ru", FontFace::Latin, "Cyrl"},
          Case{"zh", FontFace::SimplifiedChinese, "Hani"},
          Case{"zh-Hans", FontFace::SimplifiedChinese, "Hani"},
          Case{"ja", FontFace::Japanese, "Hira"}, Case{"ko", FontFace::Korean, "Hang"},
          Case{"hi", FontFace::Devanagari, "Deva"}, Case{"tk", FontFace::Latin, "Latn"}}) {
        // Face and script are separate choices: Russian shares the Latin face but is shaped as
        // Cyrl, and zh and zh-Hans must give the same pair.
        EXPECT_EQ(fontForLanguage(c.code), (FontChoice{c.face, c.script})) << c.code;
    }
    // The CJK faces are the SC, JP and KR members of one collection.
    for (auto [face, index] : {std::pair{FontFace::SimplifiedChinese, 2},
                               std::pair{FontFace::Japanese, 0}, std::pair{FontFace::Korean, 1}}) {
        const auto file = FontLibrary::instance().locate(face, false);
        ASSERT_TRUE(file);
        // A .ttc file holds several faces, so the path alone would not tell Japanese from Korean;
        // the index picks the face.
        EXPECT_EQ(file->index, index);
        EXPECT_NE(file->path.find(".ttc"), std::string::npos);
    }
}

// The Devanagari face has no Latin letters: a Hindi label that shows a brand's name in them is
// set in the Latin face, while Devanagari text keeps its own face.
TEST(Fonts, AHindiTextInLatinLettersAloneIsSetInTheLatinFace) {
    struct Case {
        const char* code;
        const char* text;
        FontFace face;
    };
    for (const Case c :
         {Case{"hi", "Facebook", FontFace::Latin}, Case{"hi", "फ़ेसबुक", FontFace::Devanagari},
          Case{"hi", "पज़ल वाला बटन", FontFace::Devanagari}, Case{"en", "Facebook", FontFace::Latin},
          Case{"ja", "Facebook", FontFace::Japanese}}) {
        const FontChoice font = fontForText(c.code, c.text);
        EXPECT_EQ(font.face, c.face) << c.code << " " << c.text;
        EXPECT_TRUE(FontLibrary::instance().covers(font, c.text)) << c.code << " " << c.text;
    }
}

TEST(Fonts, SampleStringsOfAllTwelveLanguagesHaveEveryGlyph) {
    for (const auto& s : kSamples) {
        std::u32string missing;
        EXPECT_TRUE(FontLibrary::instance().covers(fontForLanguage(s.code), s.text, &missing))
            << s.code << " lacks" << describeMissing(missing);
    }
}

TEST(Fonts, EveryTranslatedStringHasEveryGlyph) {
    const auto table = Assets::instance().dataAsset("languages");
    ASSERT_TRUE(table) << "the translation table is missing from " << Assets::instance().root();
    ASSERT_TRUE(table->contains("Languages"));
    int checked = 0;
    for (const auto& language : (*table)["Languages"]) {
        const std::string code = language.value("languageId", "");
        for (const auto& entry : language["translations"]) {
            const std::string text = entry.value("translation", "");
            std::u32string missing;
            EXPECT_TRUE(FontLibrary::instance().covers(fontForText(code, text), text, &missing))
                << code << " \"" << text << "\" lacks" << describeMissing(missing);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(TextLayout, EveryScriptLaysOutAndDraws) {
    for (const auto& s : kSamples) {
        TextStyle style;
        style.languageCode = s.code;
        style.pixelSize = 32;
        style.maxWidth = 300;
        const TextBlock block = layoutText(s.text, style);
        ASSERT_FALSE(block.lines.empty()) << s.code;
        EXPECT_GT(block.lines.size(), 1u) << s.code << " should need more than one 300 px line";
        EXPECT_LE(block.width, 300) << s.code;
        EXPECT_GT(block.lineHeight, 32 * 0.9f) << s.code;
        const SurfacePtr surface = rasterizeText(block, style);
        ASSERT_TRUE(surface) << s.code;
        EXPECT_EQ(surface->h, static_cast<int>(std::ceil(block.height())));
        // Something was inked.
        SDL_LockSurface(surface.get());
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        int inked = 0;
        // Counts pixels whose top byte, taken as opacity, is above 128 of 255, so faint edges do
        // not count as ink. The single index runs over w * h pixels and so relies on rows that
        // follow each other without padding.
        for (int i = 0; i < surface->w * surface->h; ++i) {
            inked += (pixels[i] >> 24) > 128;
        }
        SDL_UnlockSurface(surface.get());
        EXPECT_GT(inked, 50) << s.code;
    }
}

TEST(TextLayout, DevanagariConjunctsAreShaped) {
    // Shaped, the conjunct ksha is one glyph, narrower than its three parts set one by one.
    TextStyle style;
    style.languageCode = "hi";
    style.pixelSize = 48;
    const float conjunct = layoutText("क्ष", style).width;
    const float parts =
        layoutText("क", style).width + layoutText("्", style).width + layoutText("ष", style).width;
    // The margin of a tenth keeps a mere rounding difference between the widths from passing as a
    // conjunct.
    EXPECT_LT(conjunct, parts * 0.9f);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
    TextStyle style;
    style.languageCode = "en";
    style.pixelSize = 80;
    style.maxWidth = 200;
    // Size 80 is where fitting starts. If a line is at least 0.9 of the size high, as the test
    // above expects at 32, one line at 80 takes 72 px and cannot fit into 60. The checks below
    // allow half a pixel of rounding.
    const TextBlock fitted = fitText("Triangle square circle", style, 200, 60);
    EXPECT_LT(fitted.pixelSize, 80);
    EXPECT_LE(fitted.height(), 60.5f);
    EXPECT_LE(fitted.width, 200.5f);
    // Text that fits keeps its size.
    EXPECT_EQ(fitText("Hi", style, 200, 200).pixelSize, 80);
}

// Shrinking a little keeps the authored lines whole; a line wrapped at a larger size leaves a word
// alone on a line of its own ("Every piece is a" / "shape.").
TEST(TextLayout, BestFitKeepsAuthoredLinesWholeDownToTheSmallestSizeAndWrapsBeyondIt) {
    const std::string hint = "Every piece is a shape.\nTap to go on.";
    TextStyle style;
    style.languageCode = "en";
    style.pixelSize = 40;
    const TextBlock full = layoutText(hint, style);
    const float roomy = full.lineHeight * 8;

    style.maxWidth = full.width * 0.85f;
    const TextBlock shrunk = fitText(hint, style, style.maxWidth, roomy);
    EXPECT_EQ(shrunk.lines, (std::vector<std::string>{"Every piece is a shape.", "Tap to go on."}));
    EXPECT_LT(shrunk.pixelSize, 40);
    EXPECT_GE(shrunk.pixelSize, 40 * kWholeLinesShare);

    // Whole lines would need less than the smallest size: wrapped, at the largest size that fits.
    style.maxWidth = full.width * 0.5f;
    const TextBlock wrapped = fitText(hint, style, style.maxWidth, roomy);
    EXPECT_EQ(wrapped.pixelSize, 40);
    EXPECT_GT(wrapped.lines.size(), 2u);
}

} // namespace
