#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::utf8 {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool isValid(std::string_view bytes);
// Code points of well-formed text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decode(std::string_view bytes);
// The text with its control characters (C0, DEL, C1) and malformed bytes written as "\xNN", so
// that bytes from a file or an option cannot drive the terminal or the log they are shown in.
std::string printable(std::string_view bytes);

} // namespace platform::utf8
