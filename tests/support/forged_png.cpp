/*
 * Assembles a PNG by hand from length, type, data and checksum, so that its header can claim a
 * size no pixel data backs.
 */
#include "support/forged_png.h"

namespace testsupport {
namespace {

// The CRC of a PNG chunk (its type and data), so a forged header passes libpng's check.
std::uint32_t chunkCrc(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction turns the low bit into a mask, all ones or zero, so the polynomial
            // is applied without a branch.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, 13 for IHDR and 0 for IEND, while the CRC also covers the
    // type.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
           bigEndian(chunkCrc(type + data));
}

} // namespace

std::string pngClaiming(std::uint32_t width, std::uint32_t height, bool interlaced) {
    const std::string header = bigEndian(width) + bigEndian(height) +
                               std::string{8, 6, 0, 0, static_cast<char>(interlaced ? 1 : 0)};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", "") +
           chunk("IEND", "");
}

} // namespace testsupport
