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

TEST(LineBreaking, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingMarks) {
    EXPECT_THAT(wrapLines("三角形是三条边", 3, true, countCharacters),
                ElementsAre("三角形", "是三条", "边"));
    // The full stop and the small tsu stay with the character before them.
    EXPECT_THAT(wrapLines("いっしょ。", 1, true, countCharacters),
                ElementsAre("い", "っ", "し", "ょ", "。"));
    EXPECT_THAT(wrapLines("ab。cd", 2, true, countCharacters), ElementsAre("a", "b。", "cd"));
    // Without character breaks the same text only breaks where it overflows.
    EXPECT_THAT(wrapLines("三角形是三条边", 3, false, countCharacters),
                ElementsAre("三角形", "是三条", "边"));
    const auto points = findBreakPoints("「はい」です", true);
    for (const auto& p : points) {
        EXPECT_NE(p.end, std::string_view("「").size()) << "no break right after an opening mark";
    }
}

} // namespace
