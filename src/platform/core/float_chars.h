#pragma once

#include <charconv>

namespace platform {

// Floating-point <charconv>, for C++ libraries that lack it (the web build's): the same strict
// grammar as std::from_chars (no leading space or plus, no hexadecimal), the shortest text that
// reads back as the same float. Where the library has them, these are the library's own.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
std::to_chars_result floatToChars(char* first, char* last, float value);

} // namespace platform
