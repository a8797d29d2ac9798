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
    // At white space or right after a comma, full stop, exclamation or question mark: where
    // text written with spaces between its phrases would rather end a line.
    bool betweenPhrases;
};

// Break points at white space, plus, when `betweenCharacters` is set (Chinese and Japanese,
// which put no spaces between words), between two characters, with the line-start and line-end
// rules of those languages: no line starts with closing punctuation, a closing quote, a small
// kana, the prolonged sound or an iteration mark, and none ends with opening punctuation or an
// opening quote. Latin words and numbers inside such text break only at their spaces.
std::vector<BreakPoint> findBreakPoints(std::string_view paragraph, bool betweenCharacters);

// Whether Chinese and Japanese let a line start with the character at `offset`.
bool mayStartLine(std::string_view text, std::size_t offset);

// Code point boundaries of a UTF-8 text (byte offsets, the end included).
std::vector<std::size_t> characterBoundaries(std::string_view text);

} // namespace platform
