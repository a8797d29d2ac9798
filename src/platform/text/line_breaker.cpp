#include "platform/text/line_breaker.h"

#include <algorithm>
#include <array>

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

// Kept with the character before them.
constexpr std::array<char32_t, 41> kNoBreakBefore{
    U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』',
    U'】', U'〕', U'〉', U'》', U'〙', U'〗', U'ー', U'々', U'ぁ', U'ぃ', U'ぅ',
    U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ',
    U'ッ', U'ャ', U'ュ', U'ョ', U'!',  U'?',  U'.',  U','};
// Kept with the character after them.
constexpr std::array<char32_t, 9> kNoBreakAfter{U'（', U'「', U'『', U'【', U'〔',
                                                U'〈', U'《', U'(',  U'“'};

template <std::size_t N> bool among(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

} // namespace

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
                out.push_back({i, j});
            }
            previous = U' ';
            i = j;
            continue;
        }
        if (betweenCharacters && i > 0 && !isSpace(previous) && !among(kNoBreakBefore, d.c) &&
            !among(kNoBreakAfter, previous)) {
            out.push_back({i, i});
        }
        previous = d.c;
        i += d.length;
    }
    return out;
}

} // namespace platform
