#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::utf8 {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF).
bool isValid(std::string_view bytes);
// Code points of well-formed text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decode(std::string_view bytes);

} // namespace platform::utf8
