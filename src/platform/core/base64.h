#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::base64 {

// Standard alphabet with '+', '/' and '=' padding, no line breaks.
std::string encode(std::string_view bytes);
// Strict decoding but for white space, which is skipped wherever it stands: any other character
// outside the alphabet, or wrong padding, gives nothing.
std::optional<std::string> decode(std::string_view text);

} // namespace platform::base64
