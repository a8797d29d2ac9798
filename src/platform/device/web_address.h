#pragma once

#include <string_view>

namespace platform {

// True for an "http://" or "https://" address with a host, made only of the characters an
// address may hold: letters, digits, "-._~", the reserved ":/?#[]@!$&'()*+,;=" and "%" followed
// by two hex digits. Anything else (spaces, quotes, control characters, text that is not ASCII)
// is refused before it reaches the system's opener or a log line.
bool isWebAddress(std::string_view address);

} // namespace platform
