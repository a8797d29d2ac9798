#include "platform/text/line_breaker.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

struct Decoded {
    char32_t c;
    std::size_t length;
};

Decoded decodeAt(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t length = b < 0x80         ? 1
                         : b >> 5 == 0x6  ? 2
                         : b >> 4 == 0xE  ? 3
                         : b >> 3 == 0x1E ? 4
                                          : 1;
    if (i + length > s.size()) {
        return {0xFFFD, 1};
    }
    if (length == 1) {
        return {b < 0x80 ? char32_t(b) : char32_t(0xFFFD), 1};
    }
    char32_t c = b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if (cont >> 6 != 0x2) {
            return {0xFFFD, 1};
        }
        c = (c << 6) | (cont & 0x3F);
    }
    return {c, length};
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Never at the start of a line: closing brackets and quotes, punctuation that follows a word,
// small kana, the prolonged sound mark and iteration marks.
constexpr char32_t kNoLineStart[] = {
    U'）', U'］', U'｝', U'」', U'』', U'】', U'〕', U'〉', U'》', U'〙', U'〗', U'〟', U'’',
    U'”',  U'»',  U')',  U']',  U'}',  U'、', U'。', U'，', U'．', U'・', U'：', U'；', U'！',
    U'？', U'‼',  U'⁇',  U'⁈',  U'⁉',  U'…',  U'‥',  U'!',  U'?',  U'.',  U',',  U':',  U';',
    U'ー', U'々', U'〻', U'ゝ', U'ゞ', U'ヽ', U'ヾ', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ',
    U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ',
    U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ', U'ㇰ', U'ㇱ', U'ㇲ', U'ㇳ', U'ㇴ', U'ㇵ', U'ㇶ', U'ㇷ',
    U'ㇸ', U'ㇹ', U'ㇺ', U'ㇻ', U'ㇼ', U'ㇽ', U'ㇾ', U'ㇿ'};
// Never at the end of a line: opening brackets and quotes.
constexpr char32_t kNoLineEnd[] = {U'（', U'［', U'｛', U'「', U'『', U'【', U'〔', U'〈', U'《',
                                   U'〘', U'〖', U'〝', U'‘',  U'“',  U'«',  U'(',  U'[',  U'{'};
// Marks that close a phrase: a line may end after them even where it would rather not cut
// inside a phrase.
constexpr char32_t kPhraseEnd[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；',
                                   U'‼',  U'⁉',  U'!',  U'?',  U',',  U'.',  U':',  U';'};

template <std::size_t N> bool among(const char32_t (&set)[N], char32_t c) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Letters, digits and signs of Latin text: a word or number of it stays whole.
bool isLatin(char32_t c) {
    return c > U' ' && c < 0x250;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return !isSpace(before) && !among(kNoLineEnd, before) && !among(kNoLineStart, after) &&
           !(isLatin(before) && isLatin(after));
}

} // namespace

bool mayStartLine(std::string_view text, std::size_t offset) {
    return offset >= text.size() || !among(kNoLineStart, decodeAt(text, offset).c);
}

std::vector<std::size_t> characterBoundaries(std::string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < text.size(); i += decodeAt(text, i).length) {
        out.push_back(i);
    }
    out.push_back(text.size());
    return out;
}

std::vector<BreakPoint> findBreakPoints(std::string_view paragraph, bool betweenCharacters) {
    std::vector<BreakPoint> out;
    char32_t previous = 0;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        const Decoded d = decodeAt(paragraph, i);
        if (isSpace(d.c)) {
            // A run of spaces: the line ends before it and the next starts after it.
            std::size_t j = i;
            while (j < paragraph.size() && isSpace(decodeAt(paragraph, j).c)) {
                j += decodeAt(paragraph, j).length;
            }
            if (i > 0 && j < paragraph.size()) {
                out.push_back({i, j, true});
            }
            previous = U' ';
            i = j;
            continue;
        }
        if (betweenCharacters && i > 0 && mayBreakBetween(previous, d.c)) {
            out.push_back({i, i, among(kPhraseEnd, previous)});
        }
        previous = d.c;
        i += d.length;
    }
    return out;
}

} // namespace platform
