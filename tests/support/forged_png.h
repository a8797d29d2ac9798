#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// The bytes of a PNG whose header claims width x height RGBA pixels, with a valid checksum and
// no pixel data in its one IDAT chunk: what a damaged or hostile file shows a decoder first.
std::string pngClaiming(std::uint32_t width, std::uint32_t height, bool interlaced);

} // namespace testsupport
