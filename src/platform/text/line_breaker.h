#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Where a line may end inside a paragraph (UTF-8, no line feeds).
struct BreakPoint {
    // Byte offset: the line ends before it and the next line starts at `resume`.
    std::size_t end;
    std::size_t resume;
};

// Break points at white space, plus, when `betweenCharacters` is set (Chinese and Japanese,
// which put no spaces between words), between any two characters, except before closing
// punctuation and small kana and after opening punctuation.
std::vector<BreakPoint> findBreakPoints(std::string_view paragraph, bool betweenCharacters);

// Code point boundaries of a UTF-8 text (byte offsets, the end included).
std::vector<std::size_t> characterBoundaries(std::string_view text);

} // namespace platform
