#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The width a piece of text takes when drawn, in pixels.
using MeasureText = std::function<float(std::string_view)>;

// Cuts text into lines no wider than `maxWidth` (no limit when 0 or less): at line feeds, at
// the paragraph's break points (between phrases, where text that breaks between characters has
// spaces between its phrases), and inside a word only when the word alone is too wide.
std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   bool breakBetweenCharacters, const MeasureText& measure);

} // namespace platform
