/*
 * Turns a number into text, either plainly or through a composite format. `formatComposite` copies
 * fixed text and hands each braced item to `item`, which reads index and width and leaves the
 * number format to `withFormat`. An item that cannot be read returns nothing, and that result
 * travels back up and cancels the whole text, so callers never get a half-filled string.
 */
#include "tween/NumberFormat.h"

#include "platform/core/float_chars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The largest double has 309 integer digits; with a sign, a point and the 99 decimals `digitsOf`
// allows, that is 410 characters, which fits the buffer.
std::string fixed(double value, int decimals) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Puts thousands separators between the integer digits of a fixed-point text.
std::string grouped(const std::string& text) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) {
        end = text.size();
    }
    std::string out = text.substr(0, sign);
    // A comma goes in wherever the digits left before the point are a multiple of three, except
    // ahead of the first digit: "-1234567.5" becomes "-1,234,567.5", and "123" stays as it is.
    for (std::size_t i = sign; i < end; ++i) {
        if (i > sign && (end - i) % 3 == 0) {
            out += ',';
        }
        out += text[i];
    }
    return out + text.substr(end);
}

// An empty text takes the fallback, so "F" means two decimals. Otherwise the whole text must be a
// number from 0 to 99; "2x" is refused because parsing stops before the end.
std::optional<int> digitsOf(std::string_view text, int fallback) {
    if (text.empty()) {
        return fallback;
    }
    int digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    if (error != std::errc{} || end != text.data() + text.size() || digits < 0 || digits > 99) {
        return std::nullopt;
    }
    return digits;
}

// A picture of zeros with an optional point: "0", "00", "0.00".
std::optional<std::string> picture(std::string_view format, double value) {
    const std::size_t point = format.find('.');
    const std::string_view whole = format.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : format.substr(point + 1);
    auto zeros = [](std::string_view s) {
        return s.find_first_not_of('0') == std::string_view::npos;
    };
    if (whole.empty() || !zeros(whole) || !zeros(decimals)) {
        return std::nullopt;
    }
    std::string text = fixed(value, static_cast<int>(decimals.size()));
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t intDigits = text.find('.');
    if (intDigits == std::string::npos) {
        intDigits = text.size();
    }
    // Without the sign, the point's position is the count of integer digits. Missing zeros go in
    // after the sign: -7.5 under "000.00" is first "-7.50", has one digit of three, and becomes
    // "-007.50".
    intDigits -= sign;
    if (intDigits < whole.size()) {
        text.insert(sign, whole.size() - intDigits, '0');
    }
    return text;
}

std::optional<std::string> withFormat(std::string_view format, double value, bool whole) {
    if (format.empty()) {
        return numberText(value, whole);
    }
    const char kind = format[0];
    const std::string_view rest = format.substr(1);
    switch (kind) {
    case 'F':
    case 'f':
        if (auto d = digitsOf(rest, 2)) {
            return fixed(value, *d);
        }
        return std::nullopt;
    case 'N':
    case 'n':
        if (auto d = digitsOf(rest, 2)) {
            return grouped(fixed(value, *d));
        }
        return std::nullopt;
    case 'D':
    case 'd':
        // "D3" is turned into the picture "000", so 7 gives "007"; "D0" still asks for one digit.
        // Numbers not flagged as whole are refused.
        if (auto d = digitsOf(rest, 1); d && whole) {
            return picture(std::string(static_cast<std::size_t>(std::max(*d, 1)), '0'), value);
        }
        return std::nullopt;
    default:
        // Anything else must be a picture of zeros, so "0.00" is handled here and an unknown
        // letter yields nothing.
        return picture(format, value);
    }
}

// The text of one "{...}" item: index 0, optional ",width", optional ":format".
std::optional<std::string> item(std::string_view inside, double value, bool whole) {
    // The colon is found first, so a comma is read as a width only when it stands before the
    // format.
    const std::size_t colon = inside.find(':');
    const std::string_view format =
        colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
    std::string_view head = inside.substr(0, colon);
    int width = 0;
    if (const std::size_t comma = head.find(','); comma != std::string_view::npos) {
        const std::string_view w = head.substr(comma + 1);
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), width);
        if (error != std::errc{} || end != w.data() + w.size() || std::abs(width) > 999) {
            return std::nullopt;
        }
        head = head.substr(0, comma);
    }
    if (head != "0") {
        return std::nullopt;
    }
    auto text = withFormat(format, value, whole);
    if (!text) {
        return std::nullopt;
    }
    // The width is a minimum, and longer text is never cut. "2.50" with width 6 gets two spaces in
    // front, with -6 two behind.
    const std::size_t pad = static_cast<std::size_t>(std::abs(width));
    if (text->size() < pad) {
        const std::string fill(pad - text->size(), ' ');
        *text = width > 0 ? fill + *text : *text + fill;
    }
    return text;
}

} // namespace

std::string numberText(double value, bool whole) {
    // The bound stays below the largest `long long`, about 9.22e18, so the cast is defined. Larger
    // values and NaN fail the test and take the float path.
    if (whole && std::abs(value) < 9e18) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    const auto result =
        platform::floatToChars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

std::optional<std::string> formatComposite(std::string_view format, double value, bool whole) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before single ones, so "{{0}}" comes out as the literal "{0}".
        // A lone closing brace makes the format unreadable.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '}') {
            return std::nullopt;
        } else if (c != '{') {
            out += c;
        } else {
            const std::size_t close = format.find('}', i);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            auto text = item(format.substr(i + 1, close - i - 1), value, whole);
            if (!text) {
                return std::nullopt;
            }
            out += *text;
            // Moves to the closing brace; the loop's own step then passes it.
            i = close;
        }
    }
    return out;
}
