/*
 * Reads and writes floating-point text, by the library's own <charconv> where it has it and
 * otherwise by strtof, strtod and snprintf. The fallback narrows what the C functions accept and
 * reports through the same result types, so callers need not know which branch was built.
 */
#include "platform/core/float_chars.h"

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#endif

namespace platform {

#if defined(__cpp_lib_to_chars)

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result floatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}

#else

namespace {

template <class Float>
std::from_chars_result parse(const char* first, const char* last, Float& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    // The C functions would skip leading white space and accept a plus, so both are refused first,
    // as are empty text and a lone minus.
    if (digits == last || *digits == '+' || *digits == ' ' ||
        (*digits >= '\t' && *digits <= '\r')) {
        return {first, std::errc::invalid_argument};
    }
    const std::string text(first, last);
    // strtod reads "0x..." as hexadecimal; std::from_chars reads the "0" alone.
    const bool hexPrefix = last - digits > 1 && digits[0] == '0' && (digits[1] | 0x20) == 'x';
    // For "-0x1F" the length is 2, so "-0" is read and the result points at the "x".
    const std::size_t length =
        hexPrefix ? static_cast<std::size_t>(digits + 1 - first) : text.size();
    const std::string read = text.substr(0, length);
    char* end = nullptr;
    // The C functions set errno only on failure, so an older ERANGE would otherwise be taken for
    // this call's.
    errno = 0;
    const Float parsed = sizeof(Float) == sizeof(float)
                             ? static_cast<Float>(std::strtof(read.c_str(), &end))
                             : static_cast<Float>(std::strtod(read.c_str(), &end));
    if (end == read.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* ptr = first + (end - read.c_str());
    // The value is left untouched here, though the result still points past the number.
    if (errno == ERANGE) {
        return {ptr, std::errc::result_out_of_range};
    }
    value = parsed;
    return {ptr, std::errc()};
}

} // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

std::to_chars_result floatToChars(char* first, char* last, float value) {
    char buffer[32];
    int length = 0;
    // Takes the fewest significant digits that read back equal: 0.1f stops at one, 16777216 needs
    // eight. Nine are enough for any finite float; NaN equals nothing, so it runs through all nine
    // and keeps the last text.
    for (int precision = 1; precision <= 9; ++precision) {
        length =
            std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    // Copies no terminating zero; the returned pointer marks the end.
    std::memcpy(first, buffer, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

#endif

} // namespace platform
