#include "platform/device/web_address.h"

#include <array>

namespace platform {
namespace {

// ASCII only, whatever the locale says a letter is.
bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isAddressCharacter(char c) {
    constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
}

// What follows the scheme, or nothing when the address has neither of ours.
std::string_view afterScheme(std::string_view address) {
    for (const std::string_view scheme : std::array<std::string_view, 2>{"https://", "http://"}) {
        if (address.starts_with(scheme)) {
            return address.substr(scheme.size());
        }
    }
    return {};
}

} // namespace

bool isWebAddress(std::string_view address) {
    const std::string_view rest = afterScheme(address);
    // The host comes first and is never empty.
    if (rest.empty() || rest.find_first_of("/?#") == 0) {
        return false;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%') {
            if (i + 2 >= rest.size() || !isHexDigit(rest[i + 1]) || !isHexDigit(rest[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!isAddressCharacter(rest[i])) {
            return false;
        }
    }
    return true;
}

} // namespace platform
