#include "platform/text/line_breaker.h"
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

// One character, one unit wide: layout rules show without a font.
float countCharacters(std::string_view s) {
    return static_cast<float>(characterBoundaries(s).size() - 1);
}

TEST(LineBreaking, WrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
    EXPECT_THAT(wrapLines("one two three", 7, false, countCharacters),
                ElementsAre("one two", "three"));
    EXPECT_THAT(wrapLines("one  two", 4, false, countCharacters), ElementsAre("one", "two"));
    EXPECT_THAT(wrapLines("abcdefghij xy", 4, false, countCharacters),
                ElementsAre("abcd", "efgh", "ij", "xy"));
    EXPECT_THAT(wrapLines("first\n\nsecond", 0, false, countCharacters),
                ElementsAre("first", "", "second"));
    EXPECT_THAT(wrapLines("no limit at all", 0, false, countCharacters),
                ElementsAre("no limit at all"));
}

TEST(LineBreaking, ChineseAndJapaneseBreakBetweenCharactersByTheirLineStartAndEndRules) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"三角形是三条边", 3, {"三角形", "是三条", "边"}},
        // Closing quotes and marks stay with the text before them, opening ones with the text
        // after them.
        {"我说：“你好”。", 4, {"我说：", "“你", "好”。"}},
        {"他说‘好’了", 3, {"他说", "‘好’", "了"}},
        {"请读《小熊》（三岁）", 3, {"请读", "《小", "熊》", "（三", "岁）"}},
        {"「もどる」をタッチ", 4, {"「もど", "る」を", "タッチ"}},
        // Small kana and the prolonged sound mark never start a line.
        {"ちょっとまってね", 3, {"ちょっ", "とまっ", "てね"}},
        {"ケーキとパーティー", 3, {"ケーキ", "とパー", "ティー"}},
        // A Latin word or number stays whole.
        {"点击OK按钮", 3, {"点击", "OK按", "钮"}},
        {"みるFacebook", 8, {"みる", "Facebook"}},
        // Text with spaces between its phrases ends its lines between phrases (at a space or
        // after a comma or exclamation mark), and inside a phrase only when none fits.
        {"えを ゴミばこに おくと、けせるよ。", 10, {"えを ゴミばこに", "おくと、けせるよ。"}},
        {"すごいね！「もどる」を タッチ！", 8, {"すごいね！", "「もどる」を", "タッチ！"}},
        {"ゆきだるま ください", 4, {"ゆきだる", "ま", "ください"}},
        // A box too narrow for a word cuts it, where it can before a character that may
        // start a line; one too narrow for a pair that must stay together still cuts the pair.
        {"ab。cd", 2, {"a", "b。", "cd"}},
        {"いっしょ。", 1, {"い", "っ", "し", "ょ", "。"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapLines(c.text, c.width, true, countCharacters), c.lines) << c.text;
    }
    // Without character breaks the same text only breaks where it overflows.
    EXPECT_THAT(wrapLines("三角形是三条边", 3, false, countCharacters),
                ElementsAre("三角形", "是三条", "边"));
    const auto points = findBreakPoints("「はい」です", true);
    for (const auto& p : points) {
        EXPECT_NE(p.end, std::string_view("「").size()) << "no break right after an opening mark";
    }
}

} // namespace
