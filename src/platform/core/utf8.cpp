/*
 * Checks, decodes and escapes UTF-8 text. The three public functions walk the bytes in the same
 * way: readCodePoint() gives the length of the sequence at an index, or 0 if it is malformed, and
 * the caller decides what a malformed byte turns into.
 */
#include "platform/core/utf8.h"

#include <cstdio>

namespace platform::utf8 {
namespace {

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
}

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char hex[5];
        // Without the cast a negative char would widen to a large number and print more than two
        // digits.
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
    }
}

// Reads one code point at i; returns its length, or 0 for a malformed sequence.
int readCodePoint(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int length;
    char32_t cp;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xe0) == 0xc0) {
        length = 2;
        cp = b0 & 0x1f;
    } else if ((b0 & 0xf0) == 0xe0) {
        length = 3;
        cp = b0 & 0x0f;
    } else if ((b0 & 0xf8) == 0xf0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xc0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3f);
    }
    // Smallest value that needs each length, indexed by length; C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        return 0;
    }
    out = cp;
    return length;
}

} // namespace

bool isValid(std::string_view bytes) {
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        const int n = readCodePoint(bytes, i, cp);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

std::vector<char32_t> decode(std::string_view bytes) {
    std::vector<char32_t> out;
    out.reserve(bytes.size());
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        const int n = readCodePoint(bytes, i, cp);
        out.push_back(n == 0 ? U'\uFFFD' : cp);
        // Steps one byte past a malformed start, so a valid sequence right after it is still
        // found; a cut-off E2 82 at the end gives two U+FFFD.
        i += n == 0 ? 1 : n;
    }
    return out;
}

std::string printable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    char32_t cp;
    for (std::size_t i = 0; i < bytes.size();) {
        const int n = readCodePoint(bytes, i, cp);
        const std::string_view sequence = bytes.substr(i, n == 0 ? 1 : n);
        // The length is tested first because cp is not written for a malformed sequence.
        if (n == 0 || isControl(cp)) {
            appendEscaped(out, sequence);
        } else {
            out += sequence;
        }
        i += sequence.size();
    }
    return out;
}

} // namespace platform::utf8
